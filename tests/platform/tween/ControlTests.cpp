/*
 * Checks how tweens and sequences end, pause and react to lost targets and to calls from their own
 * callbacks. A test sets up objects and tweens through the fixture, steps it frame by frame and
 * compares positions, handle states and callback counts. One frame is 0.125 s: two of them take a
 * one-second linear move to 0.25. A handle may be used after its tween has ended, but then does
 * nothing.
 */
#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// The callbacks capture this, so a Counts must stay in place while its tween can still call them.
// Watch returns the type it was given, so a Sequence can still be appended to.
struct Counts
{
    int completed = 0, killed = 0;
    template <typename T> T Watch(T tween)
    {
        tween.OnComplete([this] { ++completed; }).OnKill([this] { ++killed; });
        return tween;
    }
};
} // namespace

TEST(Control, KillStopsWhereItStandsAndCompleteJumpsToTheEnd)
{
    TweenFixture f;
    Transform& a = f.Object("a");
    Transform& b = f.Object("b");
    Counts ca, cb;
    Tween stop = ca.Watch(f.tweens.MoveX(a, 1, 1).SetEase(Ease::Linear));
    Tween finish = cb.Watch(f.tweens.MoveX(b, 1, 1).SetEase(Ease::Linear));
    f.Frames(2);
    // Kill leaves x at 0.25 and fires OnKill alone; Kill(true) moves x to 1 and fires both
    // callbacks.
    stop.Kill();
    finish.Kill(true);
    EXPECT_FLOAT_EQ(a.Position().x, 0.25f);
    EXPECT_FLOAT_EQ(b.Position().x, 1);
    EXPECT_EQ(ca.completed, 0);
    EXPECT_EQ(ca.killed, 1);
    EXPECT_EQ(cb.completed, 1);
    EXPECT_EQ(cb.killed, 1);
    f.Frames(8);
    EXPECT_FLOAT_EQ(a.Position().x, 0.25f);
    stop.Kill(true); // ended handles do nothing
    EXPECT_EQ(ca.completed, 0);
}

TEST(Control, CompletingASequenceRunsWhatIsLeftOfIt)
{
    TweenFixture f;
    Transform& t = f.Object();
    std::string log;
    Sequence seq = f.tweens.Sequence();
    seq.Append(f.tweens.MoveX(t, 1, 0.5f))
        .AppendCallback([&] { log += "mid "; })
        .Append(f.tweens.MoveY(t, 1, 0.5f))
        .OnComplete([&] { log += "done"; });
    f.Frame();
    // One frame in, the first move has run 0.125 of its 0.5 s. Complete finishes it, runs the
    // callback and the second move, and then OnComplete, which gives "mid done".
    seq.Complete();
    EXPECT_THAT(t.Position(), Near3(1, 1, 0));
    EXPECT_EQ(log, "mid done");
}

TEST(Control, PausedTweensHoldTheirPlace)
{
    TweenFixture f;
    Transform& t = f.Object();
    Tween move = f.tweens.MoveX(t, 1, 0.5f).SetEase(Ease::Linear);
    f.Frame();
    move.Pause();
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying());
    f.Frames(10);
    EXPECT_FLOAT_EQ(t.Position().x, 0.25f);
    move.Play();
    f.Frame();
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    EXPECT_TRUE(move.IsPlaying());
}

TEST(Control, KillTargetEndsEveryTweenOfItIncludingSequencesHoldingOne)
{
    TweenFixture f;
    Transform& a = f.Object("a");
    Transform& b = f.Object("b");
    Counts seqCounts;
    f.tweens.MoveX(a, 1, 1);
    f.tweens.Scale(a, 2, 1);
    Sequence seq = seqCounts.Watch(f.tweens.Sequence());
    seq.Append(f.tweens.Interval(0.5f)).Append(f.tweens.Rotate(a, {0, 0, 90}, 1));
    Tween other = f.tweens.MoveX(b, 1, 1);
    EXPECT_TRUE(f.tweens.IsTweening(&a));
    // Three are counted: the move, the scale and the sequence, which counts once because its
    // rotation works on a. With true they jump to the end, even the rotation that had not begun.
    EXPECT_EQ(f.tweens.KillTarget(&a, true), 3);
    EXPECT_FALSE(f.tweens.IsTweening(&a));
    EXPECT_THAT(a.LocalEulerAngles(), Near3(0, 0, 90));
    EXPECT_THAT(a.LocalScale(), Near3(2, 2, 2));
    EXPECT_EQ(seqCounts.completed, 1);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(f.tweens.KillTarget(nullptr), 0);
    f.tweens.KillAll();
    EXPECT_FALSE(other.IsActive());
    EXPECT_FLOAT_EQ(b.Position().x, 0);
}

TEST(Control, UnscaledTweensRunWhileTimeIsStopped)
{
    TweenFixture f;
    Transform& scaled = f.Object("scaled");
    Transform& real = f.Object("real");
    f.tweens.MoveX(scaled, 1, 0.5f).SetEase(Ease::Linear);
    f.tweens.MoveX(real, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    f.time.SetTimeScale(0);
    f.Frames(2);
    EXPECT_FLOAT_EQ(scaled.Position().x, 0);
    EXPECT_FLOAT_EQ(real.Position().x, 0.5f);
    f.time.SetTimeScale(0.5f); // slow motion slows only the scaled one
    // Two more frames are 0.25 s of real time but 0.125 s of scaled time: a quarter of the 0.5 s
    // for one tween, the second half for the other.
    f.Frames(2);
    EXPECT_FLOAT_EQ(scaled.Position().x, 0.25f);
    EXPECT_FLOAT_EQ(real.Position().x, 1);
}

TEST(Control, TweenOnADestroyedObjectStopsSilently)
{
    TweenFixture f;
    GameObject& doomed = f.scene.CreateObject("doomed");
    GameObject& child = f.scene.CreateObject("child", &doomed);
    Counts plain, seqCounts, linked;
    Tween move = plain.Watch(f.tweens.Move(doomed.GetTransform(), {5, 0, 0}, 1));
    Sequence seq = seqCounts.Watch(f.tweens.Sequence());
    seq.Append(f.tweens.Interval(0.25f)).Append(f.tweens.Scale(child.GetTransform(), 2, 1));
    float value = 0;
    // A value tween has no target object, so SetLink is what ties its life to doomed.
    Tween counter = linked.Watch(
        f.tweens.Value(0.0f, 1.0f, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLink(doomed));
    Tween paused = plain.Watch(f.tweens.Rotate(child.GetTransform(), {0, 0, 45}, 1));
    paused.Pause();
    f.Frames(3);
    const float valueBefore = value;

    f.scene.Destroy(doomed);
    f.Frame(); // the scene deletes the objects at the end of this frame
    f.Frame(); // a write now would land in freed memory
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(counter.IsActive());
    EXPECT_FALSE(paused.IsActive());
    EXPECT_GT(value, valueBefore); // it ran until the object was gone, then not a step more
    // Four steps of 0.125 s: three before Destroy and one in the frame that deletes the objects.
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Neither callback fires: losing the target counts neither as completion nor as a kill.
    EXPECT_EQ(plain.completed + plain.killed + seqCounts.completed + seqCounts.killed + linked.completed +
                  linked.killed,
              0);
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

TEST(Control, HandlesToEndedTweensAreInertEvenWhenTheirRecordIsReused)
{
    TweenFixture f;
    Transform& t = f.Object();
    Tween old = f.tweens.MoveX(t, 1, 0.125f);
    f.Frames(2);
    EXPECT_FALSE(old.IsActive());
    const std::size_t pool = f.tweens.PoolSize();

    Counts fresh;
    Tween reused = fresh.Watch(f.tweens.MoveY(t, 1, 1));
    EXPECT_EQ(f.tweens.PoolSize(), pool); // the ended record was recycled
    // The record now serves a new tween, so calls through the old handle must not touch it: reused
    // still plays and completes once, after 8 * 0.125 = 1 s.
    old.Kill(true);
    old.Pause();
    old.SetLoops(5).SetDelay(3).OnComplete([] { FAIL() << "an ended handle reached a live tween"; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.Duration(), 0.0f);
    EXPECT_TRUE(reused.IsPlaying());
    f.Frames(8);
    EXPECT_EQ(fresh.completed, 1);
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST(Control, CallbacksMayEndTheirOwnTweenOrOthers)
{
    TweenFixture f;
    Transform& t = f.Object();
    Tween victim = f.tweens.MoveY(t, 1, 1);
    // Declared before the tween exists so that the callback can capture it by reference; the
    // assignment below fills it before the first frame.
    Tween self;
    int updates = 0;
    self = f.tweens.MoveX(t, 1, 1).OnUpdate(
        [&]
        {
            ++updates;
            victim.Kill();
            // Kill(true) calls OnUpdate again from within OnUpdate. Testing for exactly 2 stops
            // the recursion: the nested call sees 3 and returns.
            if (updates == 2) self.Kill(true);
        });
    f.Frames(4);
    EXPECT_EQ(updates, 3); // the completing jump runs OnUpdate once more
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

TEST(Control, UpdateFromACallbackIsRefused)
{
    TweenFixture f;
    LogCapture log;
    int calls = 0;
    f.tweens.DelayedCall(0,
                         [&]
                         {
                             ++calls;
                             // An update is already running at this point. The nested call logs
                             // one line and returns, so the callback runs once.
                             f.tweens.Update(f.time);
                         });
    f.Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Control, TweenLinkedToAComponentStopsWhenOnlyTheComponentIsDestroyed)
{
    struct Badge : Component
    {
        float glow = 0;
    };
    TweenFixture f;
    GameObject& go = f.scene.CreateObject("holder");
    Badge& badge = go.AddComponent<Badge>();
    Counts counts;
    // Getter and setter hold a reference to badge, so the link must end this tween before it can
    // use the destroyed component. The lift below is linked to the object and lives on.
    Tween glow = counts.Watch(
        f.tweens.To([&] { return badge.glow; }, [&](float v) { badge.glow = v; }, 1.0f, 1).SetLink(badge));
    Tween lift = f.tweens.MoveY(go.GetTransform(), 1, 1).SetLink(go.GetHandle());
    f.Frame();
    f.scene.Destroy(badge);
    f.Frames(2);
    EXPECT_FALSE(glow.IsActive());
    EXPECT_TRUE(lift.IsActive());
    EXPECT_EQ(counts.completed + counts.killed, 0);
}
