#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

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

namespace
{
// Starts its routine from Update on the first frame, as game code does.
struct StartsInUpdate : Component
{
    HookLog* log = nullptr;
    bool started = false;
    Routine Waits()
    {
        log->Add("begin");
        co_await WaitFrame{};
        log->Add("after frame");
        co_await WaitSeconds{1.5f / 60};
        log->Add("after seconds");
    }
    void Update() override
    {
        if (!started) StartRoutine(Waits());
        started = true;
        log->Add("update");
    }
};

struct Rude : Component
{
    HookLog* log = nullptr;
    RoutineId self = 0;
    Routine Do(std::function<void(Rude&)> act)
    {
        co_await WaitFrame{};
        log->Add("resumed");
        act(*this);
        co_await WaitFrame{};
        log->Add("survived");
    }
    Routine Other()
    {
        log->Add("other");
        co_await WaitFrame{};
        log->Add("other again");
    }
};

struct RudeCase
{
    const char* name;
    std::function<void(Rude&)> act;
    const char* expected; // log after three frames
    friend void PrintTo(const RudeCase& c, std::ostream* os) { *os << c.name; }
};
} // namespace

TEST(Routines, WaitsStartedDuringUpdateCountFromTheNextFrame)
{
    SceneFixture f;
    f.scene.CreateObject("r").AddComponent<StartsInUpdate>().log = &f.log;
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "begin update");
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "begin update update after frame");
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "begin update update after frame update");
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "begin update update after frame update update after seconds");
}

class RoutineReentry : public ::testing::TestWithParam<RudeCase>
{
};

TEST_P(RoutineReentry, SchedulerStaysConsistent)
{
    SceneFixture f;
    GameObject& go = f.scene.CreateObject("r");
    Rude& r = go.AddComponent<Rude>();
    r.log = &f.log;
    r.self = r.StartRoutine(r.Do(GetParam().act));
    const Handle<GameObject> object(go);
    for (int i = 0; i < 3; ++i) f.Frame();
    EXPECT_EQ(f.log.Joined(), GetParam().expected);
    if (object) f.scene.Destroy(*object);
    f.Frame();
    EXPECT_EQ(f.scene.Routines().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Scene, RoutineReentry,
    ::testing::Values(RudeCase{"StopsItself", [](Rude& r) { r.StopRoutine(r.self); }, "resumed"},
                      RudeCase{"StopsAllOfItsOwner", [](Rude& r) { r.StopAllRoutines(); }, "resumed"},
                      RudeCase{"StartsAnother", [](Rude& r) { r.StartRoutine(r.Other()); },
                               "resumed other survived other again"},
                      RudeCase{"Throws", [](Rude&) { throw std::runtime_error("boom"); }, "resumed"},
                      RudeCase{"DestroysItsOwner", [](Rude& r) { r.GetScene().Destroy(r.GetGameObject()); },
                               "resumed"},
                      RudeCase{"DisablesItsOwner", [](Rude& r) { r.SetEnabled(false); }, "resumed"},
                      RudeCase{"DeactivatesItsObject", [](Rude& r) { r.GetGameObject().SetActive(false); },
                               "resumed"}),
    [](const auto& info) { return std::string(info.param.name); });
