#include "SceneFixture.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
struct Runner : Component
{
    HookLog* log = nullptr;

    Routine Scaled()
    {
        log->Add("begin");
        co_await WaitSeconds{0.5f};
        log->Add("scaled");
    }
    Routine Unscaled()
    {
        co_await WaitRealSeconds{0.5f};
        log->Add("real");
    }
    Routine Frames()
    {
        co_await WaitFrame{};
        log->Add("frame1");
        co_await WaitFrame{};
        log->Add("frame2");
    }
    Routine Child()
    {
        co_await WaitFrame{};
        log->Add("child");
    }
    Routine Parent()
    {
        co_await Child();
        log->Add("parent");
    }
    Routine Until(bool* flag)
    {
        co_await WaitUntil{[flag] { return *flag; }};
        log->Add("until");
    }
};
} // namespace

TEST(Routines, ScaledTimeStopsAtZeroTimeScaleUnscaledDoesNot)
{
    SceneFixture f;
    Runner& r = f.scene.CreateObject("r").AddComponent<Runner>();
    r.log = &f.log;
    r.StartRoutine(r.Scaled());
    r.StartRoutine(r.Unscaled());
    EXPECT_EQ(f.log.Joined(), "begin");
    f.time.SetTimeScale(0);
    for (int i = 0; i < 40; ++i) f.Frame(1.0f / 60);
    EXPECT_EQ(f.log.Joined(), "begin real");
    f.time.SetTimeScale(1);
    for (int i = 0; i < 29; ++i) f.Frame(1.0f / 60);
    EXPECT_EQ(f.log.Joined(), "begin real");
    f.Frame(1.0f / 60); // 30 frames of 1/60 reach 0.5 s
    EXPECT_EQ(f.log.Joined(), "begin real scaled");
}

TEST(Routines, FramesNestingAndConditions)
{
    SceneFixture f;
    Runner& r = f.scene.CreateObject("r").AddComponent<Runner>();
    r.log = &f.log;
    bool flag = false;
    r.StartRoutine(r.Frames());
    r.StartRoutine(r.Parent());
    r.StartRoutine(r.Until(&flag));
    EXPECT_EQ(f.log.Joined(), "");
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "frame1 child parent");
    flag = true;
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "frame1 child parent frame2 until");
    EXPECT_EQ(f.scene.Routines().Count(), 0u);
}

TEST(Routines, StoppedWhenDisabledOrDestroyed)
{
    SceneFixture f;
    GameObject& go = f.scene.CreateObject("r");
    Runner& r = go.AddComponent<Runner>();
    r.log = &f.log;
    r.StartRoutine(r.Frames());
    r.SetEnabled(false);
    f.Frame();
    EXPECT_EQ(f.scene.Routines().Count(), 0u);
    EXPECT_EQ(r.StartRoutine(r.Frames()), 0u); // refused while disabled
    r.SetEnabled(true);
    r.StartRoutine(r.Parent());
    f.scene.Destroy(go);
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "child parent"); // ran this frame, then the owner went away
    EXPECT_EQ(f.scene.Routines().Count(), 0u);
}
