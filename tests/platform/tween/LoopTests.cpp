#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

TEST(Loops, RestartPlaysEachLoopFromTheStartAndCompletesOnce)
{
    TweenFixture f;
    Transform& t = f.Object();
    int completed = 0;
    f.tweens.MoveX(t, 1, 0.25f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completed; });
    f.Frames(3); // 0.375: second loop, half way
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    f.Frames(3);
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

TEST(Loops, YoyoPlaysEveryOtherLoopBackwards)
{
    TweenFixture f;
    Transform& even = f.Object("even");
    Transform& odd = f.Object("odd");
    f.tweens.MoveX(even, 1, 0.25f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    f.tweens.MoveX(odd, 1, 0.25f).SetEase(Ease::InQuad).SetLoops(3, LoopType::Yoyo);
    f.Frames(3); // 0.375: on the way back
    EXPECT_FLOAT_EQ(even.Position().x, 0.5f);
    EXPECT_FLOAT_EQ(odd.Position().x, 0.25f); // the ease is mirrored on the way back
    f.Frame();
    EXPECT_FLOAT_EQ(even.Position().x, 0); // an even count returns to the start
    f.Frames(2);
    EXPECT_FLOAT_EQ(odd.Position().x, 1);
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

TEST(Loops, InfiniteLoopsKeepGoingUntilKilled)
{
    TweenFixture f;
    Transform& t = f.Object();
    int completed = 0;
    Tween sway = f.tweens.MoveX(t, 1, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo)
                     .OnComplete([&] { ++completed; });
    f.Frames(8 * 100 + 2); // a hundred round trips and a quarter
    EXPECT_TRUE(sway.IsActive());
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    EXPECT_EQ(completed, 0);
    sway.Complete(); // ends at the end of the loop it is in
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    EXPECT_EQ(completed, 1);
}

TEST(Loops, RestartingSequenceRewindsItsItemsEachLoop)
{
    TweenFixture f;
    Transform& t = f.Object();
    int passes = 0;
    Sequence seq = f.tweens.Sequence();
    seq.Append(f.tweens.MoveX(t, 1, 0.25f).SetEase(Ease::Linear))
        .Append(f.tweens.MoveX(t, 2, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++passes; })
        .SetLoops(-1);
    f.Frames(5); // 0.625: second loop, an eighth in
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    f.Frames(4 * 9 - 2); // 4.875: the tenth loop, three quarters in
    EXPECT_FLOAT_EQ(t.Position().x, 1.5f);
    EXPECT_EQ(passes, 9);
    f.Frame(); // 5: the tenth loop ends and the eleventh begins from the start
    EXPECT_EQ(passes, 10);
    EXPECT_FLOAT_EQ(t.Position().x, 0);
    EXPECT_TRUE(seq.IsActive());
}

TEST(Loops, YoyoSequencePlaysItsItemsBackwardsAndCallsBackOnForwardPasses)
{
    TweenFixture f;
    Transform& t = f.Object();
    int calls = 0;
    Sequence seq = f.tweens.Sequence();
    seq.Append(f.tweens.MoveX(t, 1, 0.25f).SetEase(Ease::Linear))
        .Append(f.tweens.Scale(t, 2, 0.25f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, [&] { ++calls; })
        .SetLoops(3, LoopType::Yoyo);
    f.Frames(5); // 0.625: back in the scale
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    f.Frames(2); // 0.875: back in the move
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    f.Frames(5); // 1.5: the third loop went forwards again
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 2);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(seq.IsActive());
}

TEST(Loops, YoyoSequenceRetracesAChainOfMovesOnOneAxis)
{
    TweenFixture f;
    Transform& t = f.Object();
    Sequence seq = f.tweens.Sequence();
    seq.Append(f.tweens.MoveX(t, 1, 0.25f).SetEase(Ease::Linear))
        .Append(f.tweens.MoveX(t, 2, 0.25f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    const float expected[] = {0.5f, 1, 1.5f, 2, 1.5f, 1, 0.5f, 0};
    for (float x : expected)
    {
        f.Frame();
        EXPECT_FLOAT_EQ(t.Position().x, x) << "at " << f.time.TimeSinceStart();
    }
    EXPECT_FALSE(seq.IsActive());
}
