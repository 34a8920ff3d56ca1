/*
 * Checks sequences, which place tweens, intervals and callbacks on one timeline and drive them as
 * a single active tween. The tests build a timeline by chaining calls, step the fixture's clock
 * and compare transforms, or a string that callbacks append to, with the expected state at each
 * time. They cover placement, order within long frames, nesting with loops, control over the items
 * and refused additions. An item must be added before it starts playing, and a sequence must be
 * filled before it starts.
 */
#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// Makes progress proportional to time, so the expected values are simple fractions. The result
// refers to the same tween and can go straight into Append.
Tween Linear(Tween t)
{
    return t.SetEase(Ease::Linear);
}
} // namespace

TEST(Sequences, AppendJoinAndInsertPlaceItemsOnTheTimeline)
{
    TweenFixture f;
    Transform& a = f.Object("a");
    Transform& b = f.Object("b");
    Transform& c = f.Object("c");
    std::string log;
    Sequence seq = f.tweens.Sequence();
    seq.Append(Linear(f.tweens.MoveX(a, 1, 0.5f)))         // 0 .. 0.5
        .Append(Linear(f.tweens.MoveX(a, 3, 0.5f)))        // 0.5 .. 1, from where the first one ended
        .Join(Linear(f.tweens.Scale(b, 2, 0.25f)))         // 0.5 .. 0.75
        .Insert(0.25f, Linear(f.tweens.MoveX(c, 1, 0.5f))) // 0.25 .. 0.75
        .AppendInterval(0.25f)                             // .. 1.25
        .AppendCallback([&] { log += "callback "; })       // at 1.25
        .OnComplete([&] { log += "complete"; });
    // The last tween ends at 1 and the interval adds 0.25. The joined and inserted tweens end at
    // 0.75 and do not lengthen the timeline.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

    struct Sample
    {
        float ax, bScale, cx;
    };
    // Row i is the state at (i + 1) × 0.125 s. The fifth, at 0.625 s, has a a quarter into its
    // second move, 1 + 2 × 0.25 = 1.5, b half way to scale 2, and c at 0.375 / 0.5 = 0.75.
    const Sample expected[] = {
        {0.25f, 1, 0}, {0.5f, 1, 0}, {0.75f, 1, 0.25f}, {1, 1, 0.5f}, {1.5f, 1.5f, 0.75f},
        {2, 2, 1},     {2.5f, 2, 1}, {3, 2, 1},         {3, 2, 1},
    };
    for (const Sample& e : expected)
    {
        f.Frame();
        EXPECT_FLOAT_EQ(a.Position().x, e.ax) << "at " << f.time.TimeSinceStart();
        EXPECT_FLOAT_EQ(b.LocalScale().x, e.bScale) << "at " << f.time.TimeSinceStart();
        EXPECT_FLOAT_EQ(c.Position().x, e.cx) << "at " << f.time.TimeSinceStart();
    }
    // Nine frames reach 1.125 s, short of the callback at 1.25 s.
    EXPECT_EQ(log, "");
    f.Frame(); // 1.25
    EXPECT_EQ(log, "callback complete");
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequences, ALongFrameRunsEveryCrossedItemToItsEndInOrder)
{
    TweenFixture f;
    Transform& t = f.Object();
    std::string log;
    Sequence pop = f.tweens.Sequence();
    pop.Append(f.tweens.Scale(t, 1.15f, 0.1f).OnComplete([&] { log += "up "; }))
        .Append(f.tweens.Scale(t, 1.0f, 0.1f).OnComplete([&] { log += "down "; }))
        .Append(f.tweens.MoveX(t, 2, 0.05f));
    // The items last 0.25 s together, so one frame crosses all of them. The second scale must
    // start from the finished first one, and the move must still reach its end.
    f.Frame(0.3f);
    EXPECT_THAT(t.LocalScale(), Near3(1, 1, 1));
    EXPECT_FLOAT_EQ(t.Position().x, 2);
    EXPECT_EQ(log, "up down ");
}

TEST(Sequences, CallbacksAndIntervalsFireInTimelineOrder)
{
    TweenFixture f;
    std::string log;
    // The returned handle is dropped; the manager keeps the sequence running.
    f.tweens.Sequence()
        .AppendCallback([&] { log += "a"; })       // at 0
        .InsertCallback(0.3f, [&] { log += "b"; }) // the end moves to 0.3
        .AppendInterval(0.5f)                      // 0.3 .. 0.8
        .AppendCallback([&] { log += "c"; })       // at 0.8
        .OnComplete([&] { log += "!"; });
    f.Frame();
    EXPECT_EQ(log, "a");
    f.Frames(2); // 0.375
    EXPECT_EQ(log, "ab");
    f.Frames(3); // 0.75
    EXPECT_EQ(log, "ab");
    // At 0.875 s the frame crosses 0.8, which is also the end, so the last callback and the
    // completion come together, in that order.
    f.Frame();
    EXPECT_EQ(log, "abc!");
}

TEST(Sequences, NestedSequencePlaysAllItsLoopsInItsSlot)
{
    TweenFixture f;
    Transform& a = f.Object("a");
    Transform& b = f.Object("b");
    Sequence bounce = f.tweens.Sequence();
    bounce.Append(Linear(f.tweens.MoveX(a, 1, 0.25f)))
        .Append(Linear(f.tweens.MoveX(a, 0, 0.25f)))
        .SetLoops(2);
    Sequence outer = f.tweens.Sequence();
    outer.Append(bounce).Append(Linear(f.tweens.MoveX(b, 1, 0.5f)));
    // Two loops of 0.5 s fill a slot of 1 s, and the move of b adds 0.5 s.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    f.Frames(5); // 0.625: second loop of the bounce, an eighth in
    EXPECT_FLOAT_EQ(a.Position().x, 0.5f);
    EXPECT_FLOAT_EQ(b.Position().x, 0);
    f.Frames(5); // 1.25
    EXPECT_FLOAT_EQ(a.Position().x, 0);
    EXPECT_FLOAT_EQ(b.Position().x, 0.5f);
    f.Frames(2);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(bounce.IsActive());
}

TEST(Sequences, ItemsAreDrivenByTheSequenceOnly)
{
    TweenFixture f;
    LogCapture log;
    Transform& t = f.Object();
    Tween move = Linear(f.tweens.MoveX(t, 1, 0.5f));
    Sequence seq = f.tweens.Sequence();
    seq.AppendInterval(0.25f).Append(move);
    // Just the sequence is counted: adding move took it out of the manager's own care.
    EXPECT_EQ(f.tweens.ActiveCount(), 1u);
    f.Frames(2);
    EXPECT_FLOAT_EQ(t.Position().x, 0); // not advanced on its own during the interval
    move.Kill();
    move.Pause();
    EXPECT_EQ(log.lines().size(), 2u); // both refused: the sequence is in charge
    // Now 0.5 s in, which is 0.25 s into the move and so half way.
    f.Frames(2);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    EXPECT_TRUE(move.IsPlaying());
    seq.Pause();
    EXPECT_FALSE(move.IsPlaying());
    seq.Kill();
    EXPECT_FALSE(move.IsActive());
    // Killing leaves the value where it was, neither finishing the move nor undoing it.
    f.Frames(4);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
}

TEST(Sequences, RefusedAdditionsChangeNothing)
{
    TweenFixture f;
    LogCapture log;
    Transform& t = f.Object();
    Tween running = f.tweens.MoveX(t, 1, 1);
    Sequence held = f.tweens.Sequence();
    Tween inside = f.tweens.Interval(1);
    held.Append(inside);
    // This frame starts running and held, which closes them to what follows.
    f.Frame();
    // Made after the frame, so it has not begun and its endless loops are the sole reason to
    // refuse it.
    Tween forever = f.tweens.MoveY(t, 1, 1).SetLoops(-1);

    Sequence fresh = f.tweens.Sequence();
    // Five refusals, each logged: already begun, endless, owned by another sequence, the sequence
    // itself, and an empty handle. The two additions to held below bring the log to seven.
    fresh.Append(running).Append(forever).Append(inside).Append(fresh).Append(Tween{});
    EXPECT_FLOAT_EQ(fresh.Duration(), 0);
    held.Append(f.tweens.Interval(1)).AppendInterval(1); // began playing
    EXPECT_FLOAT_EQ(held.Duration(), 1);
    EXPECT_EQ(log.lines().size(), 7u);

    // A tween belongs to the manager that made it, so another manager's tween cannot be added.
    TweenManager other;
    fresh.Append(other.Interval(1));
    EXPECT_FLOAT_EQ(fresh.Duration(), 0);
    EXPECT_TRUE(running.IsActive()); // a refused tween goes on by itself
}
