/*
 * Checks who moves whom between a Rigidbody and its object, and how velocity, force, mass, gravity
 * and sleep behave over known spans of time. A kinematic body follows its transform, its own
 * velocity or a queued move, while a dynamic one writes the step's result into the transform, and
 * a transform set by hand teleports it. Game code is imitated by a small component whose
 * FixedUpdate the scene runs through the world's step callback, so pushes and moves given there
 * count per physics step. Frames last 1/60 s, so 60 of them make about the one second used in the
 * expected numbers.
 */
#include "PhysicsFixture.h"

#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;
using ::testing::ElementsAre;

TEST(PhysicsRigidbody, KinematicBodyFollowsItsObjectAndItsParent)
{
    PhysicsFixture f;
    GameObject& parent = f.scene.CreateObject("parent");
    GameObject& body = f.Box("body", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Kinematic);
    body.GetTransform().SetParent(&parent.GetTransform(), false);
    body.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(f.Body(body).Position(), (Vector2{1.0f, 0.0f})) << "a read catches up at once";

    // A quarter turn takes the local (1, 0) to (0, 1), and adding the parent's (5, 2) gives the
    // (5, 3) expected below.
    parent.GetTransform().SetPositionAndAngle({5.0f, 2.0f, 0.0f}, 90.0f);
    f.Frames(10);
    EXPECT_NEAR(f.Body(body).Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(f.Body(body).Position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(f.Body(body).Rotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(f.Pos(body).y, 3.0f, 1e-4f) << "gravity does not move a kinematic body";
}

TEST(PhysicsRigidbody, DynamicBodyDrivesItsObjectAndATeleportMovesIt)
{
    PhysicsFixture f;
    GameObject& body = f.Box("body", {0.0f, 10.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    body.GetTransform().SetLocalPosition({0.0f, 10.0f, 3.0f}); // depth order of the sprite
    f.Frames(30);
    const Vector3 p = body.GetTransform().Position();
    // Half a second of free fall is about 1.25 m, which takes the body from 10 to about 8.75.
    EXPECT_LT(p.y, 9.0f);
    EXPECT_EQ(p.z, 3.0f) << "physics keeps the object's depth";
    EXPECT_EQ(p.XY(), f.Body(body).Position());

    body.GetTransform().SetPosition({4.0f, 20.0f, 3.0f});
    f.Frame();
    EXPECT_NEAR(f.Pos(body).x, 4.0f, 1e-4f);
    // One step of fall after the teleport costs less than 0.1 m, even at the speed gained before
    // it, so the body must still be close to 20.
    EXPECT_GT(f.Pos(body).y, 19.0f);
}

TEST(PhysicsRigidbody, SwitchesBetweenKinematicAndDynamicAtRunTime)
{
    PhysicsFixture f;
    GameObject& go = f.Box("body", {0.0f, 10.0f}, {1.0f, 1.0f}, BodyKind::Kinematic);
    Rigidbody& rb = f.Body(go);
    f.Frames(30);
    EXPECT_EQ(f.Pos(go).y, 10.0f);
    rb.SetKinematic(false);
    f.Frames(30);
    EXPECT_LT(f.Pos(go).y, 9.0f);
    EXPECT_LT(rb.Velocity().y, -1.0f);
    rb.SetKinematic(true);
    EXPECT_EQ(rb.Velocity(), Vector2{}) << "becoming kinematic stops the body";
    const float y = f.Pos(go).y;
    f.Frames(30);
    EXPECT_EQ(f.Pos(go).y, y);
}

TEST(PhysicsRigidbody, VelocityChangeIgnoresMassWhileImpulseDoesNot)
{
    PhysicsFixture f(Weightless());
    GameObject& light = f.Box("light", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& heavy = f.Box("heavy", {0.0f, 5.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    f.Body(heavy).SetMass(10.0f);
    for (GameObject* go : {&light, &heavy})
        f.Body(*go).AddVelocityChange(Vector3{2.0f, 0.0f, 7.0f}.XY());
    EXPECT_EQ(f.Body(light).Velocity(), (Vector2{2.0f, 0.0f}));
    EXPECT_EQ(f.Body(heavy).Velocity(), (Vector2{2.0f, 0.0f}));
    for (GameObject* go : {&light, &heavy})
        f.Body(*go).AddImpulse({0.0f, 4.0f});
    EXPECT_NEAR(f.Body(light).Velocity().y, 4.0f, 1e-5f);
    // The impulse of 4 is divided by the mass: 4 / 1 for the light box, 4 / 10 for the heavy one.
    EXPECT_NEAR(f.Body(heavy).Velocity().y, 0.4f, 1e-5f);
    f.Body(light).Freeze();
    EXPECT_EQ(f.Body(light).Velocity(), Vector2{});
    EXPECT_EQ(f.Body(light).AngularVelocity(), 0.0f);
}

TEST(PhysicsRigidbody, MassStaysWhatWasSetWhateverTheScale)
{
    PhysicsFixture f(Weightless());
    GameObject& small = f.Box("small", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& big = f.Box("big", {0.0f, 10.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    big.GetTransform().SetLocalScale({3.0f, 3.0f, 1.0f});
    f.Frame(); // the scale change rebuilds the big one's shape
    for (GameObject* go : {&small, &big})
    {
        // Set after the rebuild, so both weigh 2 although the big one has nine times the area: 6 /
        // 2 gives 3 m/s for each.
        f.Body(*go).SetMass(2.0f);
        f.Body(*go).AddImpulse({6.0f, 0.0f});
    }
    EXPECT_NEAR(f.Body(small).Velocity().x, 3.0f, 1e-5f);
    EXPECT_NEAR(f.Body(big).Velocity().x, 3.0f, 1e-5f);
    EXPECT_NEAR(big.GetComponent<Collider>()->GetBounds().extents.x, 1.5f, 1e-5f);
}

TEST(PhysicsRigidbody, TorqueKeepsOnlyTheViewAxisOfA3dTorque)
{
    PhysicsFixture f(Weightless());
    GameObject& flat = f.Box("flat", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& tilted = f.Box("tilted", {5.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    f.Body(flat).AddTorque(3.0f);
    f.Body(tilted).AddTorque(Vector3{250.0f, -120.0f, 3.0f});
    f.Frame();
    EXPECT_GT(f.Body(flat).AngularVelocity(), 0.0f);
    // The two boxes differ only in place and in the x and y parts of the torque, so an equal spin
    // shows that those parts had no effect.
    EXPECT_FLOAT_EQ(f.Body(tilted).AngularVelocity(), f.Body(flat).AngularVelocity());
    EXPECT_FLOAT_EQ(f.Body(tilted).Rotation(), f.Body(flat).Rotation());
}

TEST(PhysicsRigidbody, AngularVelocityIsInDegreesPerSecond)
{
    PhysicsFixture f(Weightless());
    GameObject& go = f.Box("spinner", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    // Damping would slow the spin, and one second at 90 degrees per second would then end short of
    // 90.
    f.Body(go).SetAngularDamping(0.0f);
    f.Body(go).SetAngularVelocity(Vector3{0.0f, 0.0f, 90.0f});
    f.Frames(60);
    EXPECT_NEAR(go.GetTransform().Angle(), 90.0f, 0.5f);
}

TEST(PhysicsRigidbody, GravityFollowsTheWorldSettingAndTheBodysSwitches)
{
    PhysicsFixture f;
    f.world.SetGravity({0.0f, -20.0f});
    GameObject& normal = f.Box("normal", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& half = f.Box("half", {2.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& off = f.Box("off", {4.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    f.Body(half).SetGravityScale(0.5f);
    f.Body(off).SetGravityScale(0.5f);
    f.Body(off).SetUseGravity(false);
    // One second at 20 m/s² gives 20 m/s, and the halved scale gives 10.
    f.Frames(60);
    EXPECT_NEAR(f.Body(normal).Velocity().y, -20.0f, 0.05f);
    EXPECT_NEAR(f.Body(half).Velocity().y, -10.0f, 0.05f);
    EXPECT_EQ(f.Body(off).Velocity().y, 0.0f);
    f.Body(off).SetUseGravity(true);
    EXPECT_EQ(f.Body(off).GravityScale(), 0.5f) << "turning gravity back on keeps the scale";
}

TEST(PhysicsRigidbody, SettingsMadeBeforeTheBodyExistsAreKeptAndBadOnesRefused)
{
    PhysicsFixture f(Weightless());
    GameObject& go = f.scene.CreateObject("late");
    Rigidbody& rb = go.AddComponent<Rigidbody>();
    // Disabled before it gets its values, so the component has to hold them and hand them over
    // when it is enabled again.
    rb.SetEnabled(false);
    rb.SetVelocity({1.0f, 2.0f});
    rb.SetMass(3.0f);
    Log::SetSink([](LogLevel, std::string_view) {});
    rb.SetMass(0.0f);
    rb.SetMass(-1.0f);
    Log::SetSink(nullptr);
    EXPECT_EQ(rb.Mass(), 3.0f);
    rb.SetEnabled(true);
    EXPECT_EQ(rb.Velocity(), (Vector2{1.0f, 2.0f}));
    f.Frames(60);
    EXPECT_NEAR(rb.Position().x, 1.0f, 1e-3f);
}

namespace
{
/// Runs `step` from FixedUpdate, as game code that drives a body does.
class StepDriver final : public Component
{
public:
    void FixedUpdate() override
    {
        // Calling an empty std::function throws, and the component exists for a moment before its
        // step is assigned.
        if (step) step();
    }
    std::function<void()> step;
};
} // namespace

TEST(PhysicsRigidbody, MovePositionDrivesAKinematicBodyThatPushesWhatIsInItsWay)
{
    PhysicsFixture f;
    f.Ground();
    GameObject& paddle = f.Box("paddle", {0.0f, 0.5f}, {0.2f, 1.0f}, BodyKind::Kinematic);
    GameObject& crate = f.Box("crate", {1.0f, 0.25f}, {0.5f, 0.5f}, BodyKind::Dynamic);
    f.Frames(30);
    Rigidbody& rb = f.Body(paddle);
    rb.SetVelocity({0.0f, 0.0f});

    // From Update: the move happens over the next step, in the next frame.
    rb.MovePosition({0.05f, 0.5f});
    EXPECT_EQ(f.Pos(paddle).x, 0.0f);
    f.Frame();
    EXPECT_NEAR(f.Pos(paddle).x, 0.05f, 1e-5f);
    EXPECT_EQ(rb.Velocity(), Vector2{}) << "its own velocity is back after the step";

    // From FixedUpdate: 3 m/s into the crate, one step at a time.
    float x = 0.05f;
    // The lambda advances the outer x, so the loop compares the paddle with the target of the step
    // that just ran. Thirty steps of 0.05 take x from 0.05 to 1.55.
    paddle.AddComponent<StepDriver>().step = [&]
    {
        x += 3.0f / 60.0f;
        rb.MovePosition({x, 0.5f});
    };
    float fastest = 0.0f;
    for (int i = 0; i < 30; ++i)
    {
        f.Frame();
        ASSERT_NEAR(f.Pos(paddle).x, x, 1e-4f) << "the target is reached in the same step";
        fastest = std::max(fastest, f.Body(crate).Velocity().x);
    }
    // The paddle's front ends at 1.55 + 0.1 and the crate reaches 0.25 to each side, so a crate
    // pushed ahead is at about 1.9 or beyond.
    EXPECT_GT(f.Pos(crate).x, 1.8f) << "pushed along";
    EXPECT_GT(fastest, 2.5f) << "by a moving body, not pried apart after a teleport";
}

TEST(PhysicsRigidbody, MoveRotationTurnsOverOneStepAndDynamicBodiesTeleport)
{
    PhysicsFixture f(Weightless());
    GameObject& bar = f.Box("bar", {0.0f, 0.0f}, {2.0f, 0.2f}, BodyKind::Kinematic);
    f.Body(bar).SetAngularVelocity(10.0f);
    f.Body(bar).MoveRotation(45.0f);
    f.Body(bar).MovePosition({1.0f, 2.0f}); // farther than Box2D goes in a step
    f.Frame();
    EXPECT_NEAR(bar.GetTransform().Angle(), 45.0f, 1e-3f);
    EXPECT_NEAR(f.Pos(bar).x, 1.0f, 1e-5f);
    EXPECT_NEAR(f.Body(bar).AngularVelocity(), 10.0f, 1e-4f) << "its own spin is back";

    GameObject& box = f.Box("box", {5.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    f.Body(box).MovePosition({6.0f, 0.0f});
    // No frame has run since the call: a dynamic body is moved at once, unlike the kinematic bar,
    // which waits for the step.
    EXPECT_EQ(f.Pos(box).x, 6.0f);
    // A body that leaves with a move queued takes it along.
    f.Body(bar).MovePosition({3.0f, 3.0f});
    f.Body(bar).SetEnabled(false);
    f.Frame();
    f.Body(bar).SetEnabled(true);
    f.Frame();
    // This is the pose from before the queued move: (3, 3) was dropped when the body was disabled
    // and does not come back with it.
    EXPECT_EQ(f.Pos(bar), (Vector2{1.0f, 2.0f}));
}

TEST(PhysicsRigidbody, AForceInALiveWorldAcceleratesByItsMass)
{
    PhysicsFixture f(Weightless());
    GameObject& go = f.Box("rocket", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    Rigidbody& rb = f.Body(go);
    rb.SetMass(2.0f);
    rb.SetAngularDamping(0.0f);
    // Box2D clears forces after each step: a steady push is given every step.
    int pushes = 0;
    go.AddComponent<StepDriver>().step = [&]
    {
        rb.AddForce({10.0f, 0.0f});
        ++pushes;
    };
    f.Frames(61);
    // Frames and physics steps need not match one to one, so the elapsed time is taken from the
    // pushes given, after this check that nearly a second of them took place.
    ASSERT_GE(pushes, 59);
    const float seconds = pushes / 60.0f;
    EXPECT_NEAR(rb.Velocity().x, 5.0f * seconds, 1e-3f) << "10 N on 2 kg";
    // Half of 5 m/s² times t squared. A step raises the velocity before it moves the body, which
    // overshoots by about 5 * t / 120, or 0.04 m at one second; the tolerance covers that.
    EXPECT_NEAR(rb.Position().x, 2.5f * seconds * seconds, 0.05f);
    EXPECT_EQ(rb.AngularVelocity(), 0.0f) << "at the centre of mass";
}

TEST(PhysicsRigidbody, KinematicBodyWithAVelocityPushesADynamicOneAndIsNotPushedBack)
{
    PhysicsFixture f;
    f.Ground();
    // Its underside is at 0.1, clear of the ground, and its front at 0.5 leaves a gap of 0.75 to
    // the crate.
    GameObject& bulldozer = f.Box("bulldozer", {0.0f, 0.6f}, {1.0f, 1.0f}, BodyKind::Kinematic);
    GameObject& crate = f.Box("crate", {1.5f, 0.25f}, {0.5f, 0.5f}, BodyKind::Dynamic);
    f.Body(crate).SetMass(50.0f);
    f.Body(bulldozer).SetVelocity({2.0f, 0.0f});
    f.Frames(60);
    EXPECT_NEAR(f.Pos(bulldozer).x, 2.0f, 1e-3f) << "a heavy crate does not slow it";
    EXPECT_EQ(f.Body(bulldozer).Velocity(), (Vector2{2.0f, 0.0f}));
    // The front at 2.5 plus the crate's half width of 0.25 puts the crate at about 2.75 or more.
    EXPECT_GT(f.Pos(crate).x, 2.6f) << "kept in front of it";
    EXPECT_TRUE(std::any_of(f.log.begin(), f.log.end(),
                            [](const std::string& l) { return l == "crate hit bulldozer"; }));
}

TEST(PhysicsRigidbody, RestingBodiesFallAsleepAndWakeWhenTouchedOrWoken)
{
    PhysicsFixture f;
    f.Ground();
    GameObject& box = f.Box("box", {0.0f, 0.5f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    Rigidbody& rb = f.Body(box);
    EXPECT_FALSE(rb.IsSleeping());
    f.Frames(120);
    ASSERT_TRUE(rb.IsSleeping()) << "at rest on the ground for a while";
    rb.WakeUp();
    EXPECT_FALSE(rb.IsSleeping());
    f.Frames(120);
    ASSERT_TRUE(rb.IsSleeping());
    rb.AddForce({0.0f, 0.0f}); // a push, however small, wakes it
    EXPECT_FALSE(rb.IsSleeping());
    f.Frames(120);
    ASSERT_TRUE(rb.IsSleeping());
    // Its underside starts 1.75 above the box's top, so it lands after about 0.6 s, within the 60
    // frames of the loop.
    f.Box("dropped", {0.0f, 3.0f}, {0.5f, 0.5f}, BodyKind::Dynamic);
    bool woken = false;
    for (int i = 0; i < 60 && !woken; ++i)
    {
        f.Frame();
        woken = !rb.IsSleeping();
    }
    EXPECT_TRUE(woken) << "something landing on it wakes it";

    f.world.SetAllowSleeping(false);
    f.Frames(240);
    EXPECT_FALSE(rb.IsSleeping()) << "not while sleeping is off";
}

TEST(PhysicsRigidbody, HandlersTellPartiesApartByTheirTagsAsTheyAreNow)
{
    PhysicsFixture f;
    GameObject& ground = f.Ground();
    f.Box("a", {0.0f, 1.0f}, {0.5f, 0.5f}, BodyKind::Dynamic);
    GameObject& b = f.Box("b", {3.0f, 1.0f}, {0.5f, 0.5f}, BodyKind::Dynamic);
    b.SetTag("Enemy");
    std::vector<std::string> tags;
    f.Probe(ground).onCollision = [&](const Collision& c) { tags.push_back(c.GetGameObject().Tag()); };
    f.Frames(60);
    // Both boxes fall from the same height and land together, and the order of their callbacks is
    // not part of the test.
    std::sort(tags.begin(), tags.end());
    EXPECT_THAT(tags, ElementsAre("Enemy", "Untagged"));

    tags.clear();
    b.SetTag("Corpse");
    // Lifting b ends its contact, so landing again counts as a new enter; a stays down and adds no
    // tag.
    b.GetTransform().SetPosition({3.0f, 2.0f, 0.0f});
    f.Frames(60);
    EXPECT_THAT(tags, ElementsAre("Corpse"));
}
