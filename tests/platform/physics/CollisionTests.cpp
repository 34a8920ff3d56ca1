/*
 * Drops boxes onto static ground and checks what collision handlers are told, when they run and
 * what they may change. The probe on a fixture box logs the contact and keeps a copy of the
 * collision before it calls the test's hook, so a hook that destroys the box still leaves the
 * ground's log line behind. The parameterised half pairs an action, run from the ground's hook,
 * with a check made once the frames have run. The ground's top is at y = 0, so a unit box at rest
 * has its centre at 0.5.
 */
#include "PhysicsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;
using ::testing::ElementsAre;

TEST(PhysicsCollision, BoxFallingOnGroundReportsOneEnterWithPointOnTheSurface)
{
    PhysicsFixture f;
    GameObject& ground = f.Ground();
    GameObject& box = f.Box("box", {1.0f, 2.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    f.Frames(120); // lands after about 0.5 s, then rests

    // ElementsAre also fixes the order, ground first, and the count: 120 frames of falling and
    // resting must add no second enter.
    EXPECT_THAT(f.log, ElementsAre("ground hit box", "box hit ground"));
    const Collision& seenByBox = f.Probe(box).collisions.at(0);
    EXPECT_EQ(seenByBox.collider->GetGameObject().Name(), "ground");
    EXPECT_EQ(seenByBox.rigidbody, nullptr); // the ground is static
    // Without this stop an empty contact list would skip the loop below and let its checks pass
    // unseen.
    ASSERT_GE(seenByBox.contactCount, 1);
    for (int i = 0; i < seenByBox.contactCount; ++i)
    {
        const ContactPoint& p = seenByBox.GetContact(i);
        EXPECT_NEAR(p.point.y, 0.0f, 0.02f) << "point " << i << " is not on the ground's top face";
        // The box is 1 wide and centred on x = 1, so its contacts must lie between 0.5 and 1.5,
        // give or take 0.02.
        EXPECT_GE(p.point.x, 0.5f - 0.02f);
        EXPECT_LE(p.point.x, 1.5f + 0.02f);
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f) << "the box is pushed up";
    }
    // The velocity is the other party's as seen from this one: falling 1.5 m gives the box about
    // -5.4 m/s, so the still ground appears to rise at about 5.4, well over the bound.
    EXPECT_GT(seenByBox.relativeVelocity.y, 2.0f) << "the ground comes up at the falling box";

    const Collision& seenByGround = f.Probe(ground).collisions.at(0);
    EXPECT_EQ(seenByGround.rigidbody, box.GetComponent<Rigidbody>());
    EXPECT_NEAR(seenByGround.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(f.Pos(box).y, 0.5f, 0.02f) << "the box rests on the ground";
}

TEST(PhysicsCollision, HandlersRunAfterTheStepWithPosesAlreadyWritten)
{
    PhysicsFixture f;
    f.Ground();
    GameObject& box = f.Box("box", {0.0f, 1.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    // Set inside the handler, since the expectations there prove nothing if it is never called.
    bool checked = false;
    f.Probe(box).onCollision = [&](const Collision&)
    {
        EXPECT_FALSE(f.world.IsStepping());
        EXPECT_EQ(f.Pos(box), f.Body(box).Position()) << "the transform already shows the step's result";
        // Creating bodies is what Box2D forbids inside a step; here it must simply work.
        GameObject& spawned = f.scene.CreateObject("spawned");
        spawned.AddComponent<Rigidbody>();
        spawned.AddComponent<BoxCollider>();
        checked = true;
    };
    f.Frames(60);
    EXPECT_TRUE(checked);
}

struct DispatchAction
{
    const char* name;
    std::function<void(PhysicsFixture&, GameObject& box)> act;
    std::function<void(PhysicsFixture&, GameObject& box)> verify;
    // GoogleTest finds this by argument lookup and prints the case's name in place of the object's
    // raw bytes.
    friend void PrintTo(const DispatchAction& a, std::ostream* os) { *os << a.name; }
};

class PhysicsDispatch : public ::testing::TestWithParam<DispatchAction>
{
};

// Each action runs from the ground's collision handler, while the same contact still has to reach the box.
TEST_P(PhysicsDispatch, HandlerThatChangesABodyDuringDispatchDoesNotCrash)
{
    PhysicsFixture f;
    GameObject& ground = f.Ground();
    GameObject& box = f.Box("box", {0.0f, 1.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& other = f.Box("other", {3.0f, 1.0f}, {1.0f, 1.0f}, BodyKind::Dynamic); // lands the same step
    int calls = 0;
    f.Probe(ground).onCollision = [&](const Collision& c)
    {
        // The address test comes first, so a hit by the other box does not raise the count; the
        // post-increment then lets only the box's first hit run the action.
        if (&c.GetGameObject() == &box && calls++ == 0) GetParam().act(f, box);
    };
    f.Frames(90);
    EXPECT_EQ(calls, 1);
    GetParam().verify(f, box);
    EXPECT_NEAR(f.Pos(other).y, 0.5f, 0.02f) << "other bodies are not disturbed";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsDispatch,
    ::testing::Values(
        DispatchAction{"DestroyObject", [](PhysicsFixture& f, GameObject& box) { f.scene.Destroy(box); },
                       [](PhysicsFixture& f, GameObject&)
                       {
                           EXPECT_EQ(f.scene.Find("box"), nullptr);
                           // The box was marked for destruction before its own side of the contact came.
                           EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "box hit ground"), 0);
                       }},
        DispatchAction{"DeactivateObject", [](PhysicsFixture&, GameObject& box) { box.SetActive(false); },
                       [](PhysicsFixture& f, GameObject& box)
                       {
                           // The ground's hook switched the box off before the box's probe was
                           // called, so the pending half of the contact is dropped.
                           EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "box hit ground"), 0);
                           box.SetActive(true); // comes back with a fresh body
                           f.Frames(30);
                           EXPECT_NEAR(f.Pos(box).y, 0.5f, 0.02f);
                       }},
        DispatchAction{"DisableRigidbody",
                       [](PhysicsFixture& f, GameObject& box) { f.Body(box).SetEnabled(false); },
                       [](PhysicsFixture& f, GameObject& box)
                       {
                           // Its collider stays, now static where the body stopped.
                           const float y = f.Pos(box).y;
                           f.Frames(30);
                           EXPECT_EQ(f.Pos(box).y, y);
                           EXPECT_EQ(box.GetComponent<Collider>()->AttachedRigidbody(), nullptr);
                       }},
        DispatchAction{"MakeKinematic",
                       [](PhysicsFixture& f, GameObject& box) { f.Body(box).SetKinematic(true); },
                       [](PhysicsFixture& f, GameObject& box)
                       {
                           EXPECT_EQ(f.Body(box).Velocity(), Vector2{});
                           const Vector2 at = f.Pos(box);
                           f.Frames(30);
                           EXPECT_EQ(f.Pos(box), at) << "a kinematic body ignores gravity";
                       }},
        DispatchAction{"DisableCollider",
                       [](PhysicsFixture&, GameObject& box)
                       { box.GetComponent<Collider>()->SetEnabled(false); },
                       [](PhysicsFixture& f, GameObject& box)
                       {
                           EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "box hit ground"), 0);
                           f.Frames(30);
                           EXPECT_LT(f.Pos(box).y, -1.0f) << "without its collider the box falls through";
                       }}));
