/*
 * Drives coroutines owned by scene components through simulated frames and checks, from a shared
 * text log, when they resume and when they stop. StartRoutine runs a body at once up to its first
 * wait, so a log pointer the body writes to must be set first. After that f.Frame() moves things
 * on: it runs Update, then resumes routines whose waits are over, then flushes the end of the
 * frame. The later tests stop, start or throw from inside a routine, from a destructor in its
 * frame or from a wait condition, and use the routine count to tell what is still scheduled.
 */
#include "SceneFixture.h"

#include <gmock/gmock.h>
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
        // The parent stays suspended until the child's body ends, then goes on in that same frame,
        // with no extra wait of its own.
        co_await Child();
        log->Add("parent");
    }
    Routine Until(bool* flag)
    {
        // Captures the pointer, not the value, so a later change of the flag is seen at the next
        // check. The bool must outlive the wait.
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
    // 40 frames of 1/60 s are about 0.67 s of real time, past the 0.5 s wait, while scaled time
    // gains nothing.
    for (int i = 0; i < 40; ++i)
        f.Frame(1.0f / 60);
    EXPECT_EQ(f.log.Joined(), "begin real");
    f.time.SetTimeScale(1);
    // 29 frames give about 0.483 s of scaled time, just short of 0.5 s. Had the frames at scale 0
    // counted, the routine would end in here.
    for (int i = 0; i < 29; ++i)
        f.Frame(1.0f / 60);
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
    // Ends the routine for good: enabling the component again below does not bring it back, so
    // frame1 never reaches the log.
    r.SetEnabled(false);
    f.Frame();
    EXPECT_EQ(f.scene.Routines().Count(), 0u);
    EXPECT_EQ(r.StartRoutine(r.Frames()), 0u); // refused while disabled
    r.SetEnabled(true);
    r.StartRoutine(r.Parent());
    // Takes effect at the end of the next frame, after routines have run, so Parent still gets its
    // one resume.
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
        // One and a half frames, 0.025 s: one frame (0.0167 s) is too short and two (0.0333 s) are
        // enough, which keeps the result clear of float rounding.
        co_await WaitSeconds{1.5f / 60};
        log->Add("after seconds");
    }
    void Update() override
    {
        // StartRoutine runs Waits up to its first wait before it returns, hence begin is logged
        // ahead of update.
        if (!started) StartRoutine(Waits());
        started = true;
        log->Add("update");
    }
};

// Hands control to a test's action while the scheduler is resuming the routine. The line after the
// second wait appears only if the routine is still scheduled a frame later.
struct Rude : Component
{
    HookLog* log = nullptr;
    RoutineId self = 0;
    Routine Do(std::function<void(Rude&)> act)
    {
        // Puts act after StartRoutine has returned, so self already holds this routine's id;
        // without the wait it would still be 0.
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
    // GoogleTest finds this through the argument type and prints the case name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const RudeCase& c, std::ostream* os) { *os << c.name; }
};
} // namespace

// Routines run after Update, yet a WaitFrame begun in Update must not end in that same frame.
// WaitSeconds then begins in frame 2, has 1/60 s in frame 3 and 2/60 s in frame 4, where it ends.
// Counting frame 2's own step would end it a frame early.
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
    // An action may destroy the object during the loop, after which go must not be used. The
    // handle tells whether there is still something to destroy.
    const Handle<GameObject> object(go);
    for (int i = 0; i < 3; ++i)
        f.Frame();
    EXPECT_EQ(f.log.Joined(), GetParam().expected);
    if (object) f.scene.Destroy(*object);
    f.Frame();
    EXPECT_EQ(f.scene.Routines().Count(), 0u);
}

// StartsAnother is the one case where the routine goes on: Other runs to its first wait inside
// act, and in the next frame both resume in start order, giving survived, then other again.
INSTANTIATE_TEST_SUITE_P(
    Scene, RoutineReentry,
    ::testing::Values(
        RudeCase{"StopsItself", [](Rude& r) { r.StopRoutine(r.self); }, "resumed"},
        RudeCase{"StopsAllOfItsOwner", [](Rude& r) { r.StopAllRoutines(); }, "resumed"},
        RudeCase{"StartsAnother", [](Rude& r) { r.StartRoutine(r.Other()); },
                 "resumed other survived other again"},
        RudeCase{"Throws", [](Rude&) { throw std::runtime_error("boom"); }, "resumed"},
        RudeCase{"DestroysItsOwner", [](Rude& r) { r.GetScene().Destroy(r.GetGameObject()); }, "resumed"},
        RudeCase{"DisablesItsOwner", [](Rude& r) { r.SetEnabled(false); }, "resumed"},
        RudeCase{"DeactivatesItsObject", [](Rude& r) { r.GetGameObject().SetActive(false); }, "resumed"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace
{
// A routine holding a local whose destructor stops routines, as a scoped "busy" flag or a pooled
// effect returned on scope exit would: the frame is destroyed while the scheduler removes it.
struct Holder : Component
{
    int* released = nullptr; // outlives the holder, whose object may be destroyed
    RoutineId held = 0;
    std::function<void(Holder&)> onRelease;
    struct Local
    {
        Holder* owner;
        // The count goes up before the callback, so a second destruction brought about by the
        // callback would show as 2.
        ~Local()
        {
            ++*owner->released;
            if (owner->onRelease) owner->onRelease(*owner);
        }
    };
    Routine Hold()
    {
        Local local{this};
        // Never leaves the scope, so local is destroyed only together with the coroutine frame.
        for (;;)
            co_await WaitFrame{};
    }
    Routine HoldForever()
    {
        for (;;)
            co_await WaitFrame{};
    }
    Routine HoldThenStopSelf()
    {
        Local local{this};
        co_await WaitFrame{};
        // Stops the routine while its own body is running. A coroutine may be destroyed only while
        // suspended, so the frame has to stay alive until the next wait.
        StopRoutine(held);
        co_await WaitFrame{};
    }
};

struct ReleaseCase
{
    const char* name;
    std::function<void(Holder&)> onRelease;
    std::function<void(SceneFixture&, Holder&)>
        stop;             // how the held routine is stopped; null: it stops itself
    std::size_t left = 0; // routines still running at the end
    friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }
};
} // namespace

class RoutineLocalStops : public ::testing::TestWithParam<ReleaseCase>
{
};

TEST_P(RoutineLocalStops, FrameIsDestroyedOnce)
{
    SceneFixture f;
    int released = 0;
    Holder& h = f.scene.CreateObject("h").AddComponent<Holder>();
    h.released = &released;
    h.onRelease = GetParam().onRelease;
    // held is set once StartRoutine returns, before the first frame lets the self-stopping routine
    // use it.
    h.held = h.StartRoutine(GetParam().stop ? h.Hold() : h.HoldThenStopSelf());
    f.Frame();
    // Hold is suspended in its loop here, so the stop comes from outside it. The two frames that
    // follow give a second destruction or a stray resume the chance to show.
    if (GetParam().stop) GetParam().stop(f, h);
    f.Frame();
    f.Frame();
    EXPECT_EQ(released, 1);
    EXPECT_EQ(f.scene.Routines().Count(), GetParam().left);
}

// The stopping callbacks ask again for the end of a routine that is already being removed; the
// second request must find nothing, so released stays 1.
INSTANTIATE_TEST_SUITE_P(
    Scene, RoutineLocalStops,
    ::testing::Values(ReleaseCase{"StopAllOnOwnerDisable", [](Holder& h) { h.StopAllRoutines(); },
                                  [](SceneFixture&, Holder& h) { h.SetEnabled(false); }},
                      ReleaseCase{"StopOwnIdOnStop", [](Holder& h) { h.StopRoutine(h.held); },
                                  [](SceneFixture&, Holder& h) { h.StopRoutine(h.held); }},
                      ReleaseCase{"StopAllOnObjectDestroy", [](Holder& h) { h.StopAllRoutines(); },
                                  [](SceneFixture& f, Holder& h) { f.scene.Destroy(h.GetGameObject()); }},
                      ReleaseCase{"ItselfThenStopAll", [](Holder& h) { h.StopAllRoutines(); }, nullptr},
                      ReleaseCase{"ItselfThenStartAnother",
                                  [](Holder& h)
                                  {
                                      h.onRelease = nullptr;
                                      // HoldForever has no Local, so this start leaves released at
                                      // 1 and accounts for the one routine expected at the end.
                                      h.StartRoutine(h.HoldForever());
                                  },
                                  nullptr, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Routines stopped and started again between frames, many at once: each live one resumes once a frame,
// in start order, and an old id stops nothing new.
TEST(Routines, StopAndRestartBetweenFrames)
{
    struct Ticker : Component
    {
        HookLog* log = nullptr;
        std::string name;
        Routine Tick()
        {
            for (;;)
            {
                co_await WaitFrame{};
                log->Add(name);
            }
        }
    };
    SceneFixture f;
    std::vector<Ticker*> tickers;
    std::vector<RoutineId> ids;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
    {
        Ticker& t = f.scene.CreateObject(name).AddComponent<Ticker>();
        t.log = &f.log;
        t.name = name;
        tickers.push_back(&t);
        ids.push_back(t.StartRoutine(t.Tick()));
    }
    tickers[1]->StopRoutine(ids[1]);
    // Ends c's first routine. Had it only been paused, enabling c below would make it log twice a
    // frame.
    tickers[2]->SetEnabled(false);
    tickers[4]->StopAllRoutines();
    tickers[2]->SetEnabled(true);
    // A restarted routine joins the end of the order, so c now resumes after f, not ahead of d.
    const RoutineId again = tickers[2]->StartRoutine(tickers[2]->Tick());
    // If ids were handed out again, c's second routine could hold b's old one, and these calls
    // would leave 3 routines, not 4.
    tickers[1]->StopRoutine(ids[1]); // twice is nothing
    tickers[3]->StopRoutine(ids[1]); // someone else's old id is nothing too
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "a d f c");
    EXPECT_EQ(f.scene.Routines().Count(), 4u);
    f.log.lines.clear();
    tickers[0]->StopRoutine(ids[2]); // the id of c's first routine, not of its second
    // The id alone selects the routine: called through a, this still ends the one owned by c.
    tickers[0]->StopRoutine(again);
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "a d f");
}

// A wait condition is the routine's own code run by the scheduler: when it throws, that routine stops
// with a logged error, and the others go on, in this frame and later ones.
TEST(Routines, ThrowingWaitConditionStopsOnlyItsRoutine)
{
    struct Waiter : Component
    {
        HookLog* log = nullptr;
        Routine Broken()
        {
            // The return type must be spelled out, because a lambda that only throws would deduce
            // void, which is no condition.
            co_await WaitUntil{[]() -> bool { throw std::runtime_error("no such door"); }};
            log->Add("never");
        }
        Routine Ticks()
        {
            for (;;)
            {
                co_await WaitFrame{};
                log->Add("tick");
            }
        }
    };
    SceneFixture f;
    LogCapture capture;
    Waiter& w = f.scene.CreateObject("w").AddComponent<Waiter>();
    w.log = &f.log;
    w.StartRoutine(w.Broken());
    // Started after Broken, so its turn comes after the throw; a pass cut short by the exception
    // would lose the first tick.
    w.StartRoutine(w.Ticks());
    EXPECT_NO_THROW(f.Frame());
    EXPECT_NO_THROW(f.Frame());
    EXPECT_EQ(f.log.Joined(), "tick tick");
    EXPECT_EQ(f.scene.Routines().Count(), 1u);
    EXPECT_THAT(capture.lines(), ::testing::Contains(::testing::HasSubstr("no such door")));
}
