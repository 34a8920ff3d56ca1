/*
 * Checks how the physics world keeps step with scaled time and with the life of the scene's
 * components. The world reaches a scene as a system set by pointer, and either of the two may end
 * first, so several tests destroy them in a chosen order and then look at the body count or at
 * what the components still answer. Time has to be advanced with BeginFrame before Simulate is
 * called; the fixture's Frame is used where that order is not itself under test.
 */
#include "PhysicsFixture.h"

#include "platform/core/Log.h"
#include "platform/physics/RevoluteJoint.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
class StepCounter : public Component
{
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// Makes another of itself, with a body, colliders and a joint, whenever it is destroyed: a scene torn
// down around it gives up after a few rounds and frees the rest without their hooks.
class Respawner : public Component
{
public:
    // Runs while the scene is being torn down, so each destroyed Respawner leaves a new set of
    // objects behind and the teardown cannot finish by calling hooks alone.
    void OnDestroy() override { Spawn(GetScene()); }
    static void Spawn(Scene& scene)
    {
        GameObject& go = scene.CreateObject("again");
        go.AddComponent<Rigidbody>();
        go.AddComponent<BoxCollider>();
        go.AddComponent<RevoluteJoint>(); // pinned to the world
        GameObject& child = scene.CreateObject("child", &go);
        child.AddComponent<BoxCollider>();
        go.AddComponent<Respawner>();
        // A root object without a Respawner, so it brings a trigger into the scene that is not
        // attached to the body above.
        GameObject& zone = scene.CreateObject("zone");
        zone.AddComponent<BoxCollider>().SetTrigger(true);
    }
};

struct StepCase
{
    const char* name;
    float timeScale;
    float frameSeconds;
    int frames;
    int expectedSteps;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};
} // namespace

class PhysicsFixedStep : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(PhysicsFixedStep, RunsTheStepsScaledTimeOwes)
{
    PhysicsFixture f;
    auto& counter = f.scene.CreateObject("counter").AddComponent<StepCounter>();
    f.Frame(0.0f); // Start runs in the first frame's update; steps are counted from the next one
    // The first frame may already have stepped the world, so the expected count is taken as a
    // difference from here.
    const long long before = f.world.StepCount();
    f.time.SetTimeScale(GetParam().timeScale);
    int reported = 0;
    for (int i = 0; i < GetParam().frames; ++i)
        reported += f.Frame(GetParam().frameSeconds);
    // The same number is asked for in three ways: the world's own counter, the sum of what Frame
    // returned and the calls a component received. A step that was run but not reported, or
    // reported but not passed on, breaks one of them.
    EXPECT_EQ(f.world.StepCount() - before, GetParam().expectedSteps);
    EXPECT_EQ(reported, GetParam().expectedSteps);
    EXPECT_EQ(counter.steps, GetParam().expectedSteps) << "the per-step callback runs once per step";
}

// A step lasts 1/60 s. At scale 0.3, 600 frames of 1/60 s give 3 s of scaled time and so 180
// steps. A frame of 0.2 s owes 12 steps but may run only 4, which makes 40 over ten frames.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsFixedStep,
                         ::testing::Values(StepCase{"OnePerFrameAt60", 1.0f, 1.0f / 60.0f, 600, 600},
                                           StepCase{"NoneWhilePaused", 0.0f, 1.0f / 60.0f, 100, 0},
                                           StepCase{"HalfAsManyAtHalfSpeed", 0.5f, 1.0f / 60.0f, 600, 300},
                                           StepCase{"FewerWhenSlowed", 0.3f, 1.0f / 60.0f, 600, 180},
                                           StepCase{"TwoPerFrameAt30", 1.0f, 1.0f / 30.0f, 100, 200},
                                           StepCase{"AtMostFourPerFrame", 1.0f, 0.2f, 10, 40}));

TEST(PhysicsWorld, DisabledOrDestroyedComponentsTakeTheirBodiesAlong)
{
    PhysicsFixture f;
    GameObject& ground = f.Ground();
    GameObject& box = f.Box("box", {0.0f, 2.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    EXPECT_EQ(f.world.BodyCount(), 2);
    Collider& collider = *box.GetComponent<Collider>();
    EXPECT_EQ(collider.AttachedRigidbody(), &f.Body(box));

    f.Body(box).SetEnabled(false);
    f.Frame();
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    EXPECT_EQ(f.world.BodyCount(), 2) << "the collider now has a static body of its own";
    // Attachment is checked right after enabling, with no frame in between: the collider must go
    // back to the rigidbody at once and give up its static body, or the count would be 3.
    f.Body(box).SetEnabled(true);
    EXPECT_EQ(collider.AttachedRigidbody(), &f.Body(box));
    EXPECT_EQ(f.world.BodyCount(), 2);

    box.SetActive(false);
    EXPECT_EQ(f.world.BodyCount(), 1);
    f.scene.Destroy(box);
    f.scene.Destroy(ground);
    f.Frame();
    EXPECT_EQ(f.world.BodyCount(), 0);
}

TEST(PhysicsWorld, EitherMayBeDestroyedFirst)
{
    {
        // The usual order: the scene goes first and takes its bodies out of the world.
        PhysicsFixture f;
        f.Ground();
        f.Box("box", {0.0f, 2.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
        f.Frames(5);
    }
    // The world goes first: its components go inert and the scene's teardown does not touch it.
    Time time;
    Scene scene(time);
    // Held by pointer so that it can be ended before the scene, which is declared earlier and
    // would otherwise outlive it only at the end of the test.
    auto world = std::make_unique<PhysicsWorld>();
    scene.SetSystem<PhysicsWorld>(world.get());
    GameObject& go = scene.CreateObject("box");
    auto& rb = go.AddComponent<Rigidbody>();
    go.AddComponent<BoxCollider>();
    time.BeginFrame(1.0f / 60.0f);
    world->Simulate(time);
    world.reset();
    // The scene was given a bare pointer, so it is cleared once the world is gone.
    scene.SetSystem<PhysicsWorld>(nullptr);
    // With no world behind it, the component must keep the value itself and give it back.
    rb.SetVelocity({1.0f, 0.0f});
    EXPECT_EQ(rb.Velocity(), (Vector2{1.0f, 0.0f}));
    go.SetLayer(3); // no one left to hear it
    go.SetActive(false);
}

TEST(PhysicsWorld, ComponentsFreedWithoutTheirHooksLeaveTheWorld)
{
    Log::SetSink([](LogLevel, std::string_view) {}); // the scene reports the objects it frees bare
    Time time;
    PhysicsWorld world;
    {
        // The inner scope ends the scene while the world lives on, so what its components leave
        // behind can be counted afterwards.
        Scene scene(time);
        scene.SetSystem<PhysicsWorld>(&world);
        Respawner::Spawn(scene);
        time.BeginFrame(1.0f / 60.0f);
        world.Simulate(time);
        // A count of 2 leaves no room for a body of the child's collider or of the trigger zone.
        ASSERT_EQ(world.BodyCount(), 2) << "the body and the anchor of its joint";
    }
    Log::SetSink(nullptr);
    EXPECT_EQ(world.BodyCount(), 1) << "only the world's own anchor for pinned joints is left";
    time.BeginFrame(1.0f / 60.0f);
    // One more step over what is left: a collider or joint still registered after its component
    // was freed would be used here.
    EXPECT_EQ(world.Simulate(time), 1);
    EXPECT_EQ(world.TriggerOverlapCount(), 0u);
}

TEST(PhysicsWorld, ComponentsWithoutAWorldStayInert)
{
    Time time;
    Scene scene(time);
    std::vector<std::string> warnings;
    // A static can be used without a capture, so the lambda stays captureless and can still reach
    // this test's list.
    static std::vector<std::string>* sink;
    sink = &warnings;
    Log::SetSink([](LogLevel, std::string_view m) { sink->emplace_back(m); });
    GameObject& go = scene.CreateObject("lonely");
    auto& rb = go.AddComponent<Rigidbody>();
    go.AddComponent<BoxCollider>();
    Log::SetSink(nullptr);
    // Two components were added, and two warnings are expected.
    EXPECT_EQ(warnings.size(), 2u);
    rb.AddForce({1.0f, 0.0f});
    EXPECT_EQ(rb.Position(), Vector2{});
}
