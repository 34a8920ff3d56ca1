/*
 * Checks tweens that drive a transform, a colour or a plain value through getter and setter
 * functions. Each test builds its own TweenFixture, starts tweens on its manager, steps the clock
 * and compares the result with values worked out by hand. A default frame is 0.125 s, so four
 * frames are exactly 0.5 s and eight are 1 s. The transform cases share one parameterised body fed
 * from a table; the other tests cover rules of timing, easing, callbacks and value handling.
 */
#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// One row of the table: make starts a one-second tween, and read picks the property to compare
// with end, so a single body serves world, local, scale and rotation tweens. PrintTo lets a
// failing case show its name instead of a byte dump.
struct TransformCase
{
    const char* name;
    std::function<Tween(TweenManager&, Transform&)> make;
    std::function<Vector3(const Transform&)> read;
    Vector3 end;
    friend void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }
};

// Every object starts at (1, 2, 3) in a parent at (10, 0, 0), scale 1, no rotation.
const TransformCase transformCases[] = {
    {"Move",
     [](TweenManager& m, Transform& t) {
         return m.Move(t, {4, 5, 6}, 1);
     },
     [](const Transform& t) { return t.Position(); },
     {4, 5, 6}},
    {"MoveLocal",
     [](TweenManager& m, Transform& t) {
         return m.MoveLocal(t, {4, 5, 6}, 1);
     },
     [](const Transform& t) { return t.LocalPosition(); },
     {4, 5, 6}},
    {"MoveXLeavesOtherAxes",
     [](TweenManager& m, Transform& t) { return m.MoveX(t, 20, 1); },
     [](const Transform& t) { return t.Position(); },
     {20, 2, 3}},
    {"MoveLocalY",
     [](TweenManager& m, Transform& t) { return m.MoveLocalY(t, -7, 1); },
     [](const Transform& t) { return t.LocalPosition(); },
     {-9, -7, 3}},
    {"MoveZ",
     [](TweenManager& m, Transform& t) { return m.MoveZ(t, 9, 1); },
     [](const Transform& t) { return t.Position(); },
     {1, 2, 9}},
    {"ScaleUniform",
     [](TweenManager& m, Transform& t) { return m.Scale(t, 1.15f, 1); },
     [](const Transform& t) { return t.LocalScale(); },
     {1.15f, 1.15f, 1.15f}},
    {"Scale",
     [](TweenManager& m, Transform& t) {
         return m.Scale(t, {2, 0, 1}, 1);
     },
     [](const Transform& t) { return t.LocalScale(); },
     {2, 0, 1}},
    {"RotateDoesNotWrap",
     [](TweenManager& m, Transform& t) {
         // A full turn has to read back as 360; a rotation reduced modulo 360 would give 0, as if
         // nothing had moved.
         return m.Rotate(t, {0, 0, 360}, 1);
     },
     [](const Transform& t) { return t.LocalEulerAngles(); },
     {0, 0, 360}},
};
} // namespace

class TransformTween : public ::testing::TestWithParam<TransformCase>
{
};

TEST_P(TransformTween, ReachesItsEndAndCompletesOnce)
{
    TweenFixture f;
    Transform& parent = f.Object("parent", {10, 0, 0});
    Transform& t = f.Object("child");
    t.SetParent(&parent, false);
    // Both calls name the same point, since 10 - 9 = 1 in x. This is why MoveLocalY expects -9 for
    // the local x it leaves alone.
    t.SetLocalPosition({-9, 2, 3});
    t.SetPosition({1, 2, 3});
    int completed = 0, killed = 0;
    Tween tween = GetParam().make(f.tweens, t).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });

    f.Frames(4); // half way
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completed, 0);
    f.Frames(4);
    EXPECT_THAT(GetParam().read(t), Near3(GetParam().end.x, GetParam().end.y, GetParam().end.z));
    EXPECT_FALSE(tween.IsActive());
    // Four frames beyond the end would expose a second completion or kill.
    f.Frames(4);
    EXPECT_EQ(completed, 1);
    // OnKill runs for a natural end too, not just after a call to Kill.
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Tweens, TransformTween, ::testing::ValuesIn(transformCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tweens, EaseShapesTheWayAndTheStartIsReadWhenTheTweenBegins)
{
    TweenFixture f;
    Transform& t = f.Object();
    Tween linear = f.tweens.MoveX(t, 8, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    t.SetPosition({4, 0, 0}); // moved after the tween was made but before it began
    f.Frames(4);              // the delay
    EXPECT_FLOAT_EQ(t.Position().x, 4);
    f.Frames(4);
    // Half way from 4 to 8 is 6. A start read when the tween was made would be 0 and give 4 here.
    EXPECT_FLOAT_EQ(t.Position().x, 6);
    linear.Kill();

    Transform& u = f.Object("u");
    f.tweens.MoveX(u, 8, 1); // default ease: OutQuad
    f.Frames(4);
    // OutQuad at half time is 1 - 0.5 × 0.5 = 0.75, and 0.75 × 8 = 6; a linear ease would give 4.
    EXPECT_FLOAT_EQ(u.Position().x, 6);
}

TEST(Tweens, RelativeEndIsAnOffsetFromTheStart)
{
    TweenFixture f;
    Transform& t = f.Object("o", {1, 1, 0});
    f.tweens.Move(t, {2, -1, 0}, 0.5f).SetRelative();
    f.Frames(4);
    // (1, 1, 0) + (2, -1, 0); taken as an absolute end it would be (2, -1, 0).
    EXPECT_THAT(t.Position(), Near3(3, 0, 0));
}

TEST(Tweens, ZeroDurationCompletesOnTheNextUpdateEvenWithTimeStopped)
{
    TweenFixture f;
    Transform& t = f.Object();
    int completed = 0;
    f.tweens.Scale(t, 3, 0).OnComplete([&] { ++completed; });
    // The scaled clock now adds nothing per frame, so the tween has to finish without waiting for
    // elapsed time.
    f.time.SetTimeScale(0);
    f.Frame();
    EXPECT_THAT(t.LocalScale(), Near3(3, 3, 3));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

TEST(Tweens, NegativeDurationIsRefusedAsZero)
{
    TweenFixture f;
    LogCapture log;
    Transform& t = f.Object();
    f.tweens.MoveX(t, 5, -1);
    f.Frame();
    EXPECT_FLOAT_EQ(t.Position().x, 5);
    // The refusal is logged once, and the tween still runs as one of zero duration, reaching 5 in
    // a single frame.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Tweens, FadeChangesAlphaOnlyAndLeavesTheHueToOthers)
{
    TweenFixture f;
    Color colour = Color::Hex(0xFF8000, 1.0f);
    int completed = 0;
    f.tweens.Fade([&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 1)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    f.Frames(4);
    EXPECT_NEAR(colour.a, 0.5f, 1e-6f);
    // The setter writes a whole colour, so the tween must read the current one each step and
    // replace just its alpha. Writing back a colour stored at the start would return red to 1.
    colour.r = 0.2f; // a hit flash, say, tints it meanwhile
    f.Frames(4);
    EXPECT_NEAR(colour.a, 0.0f, 1e-6f);
    EXPECT_NEAR(colour.r, 0.2f, 1e-6f);
    EXPECT_NEAR(colour.g, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(completed, 1);
}

TEST(Tweens, ColourTweenBlendsEveryChannel)
{
    TweenFixture f;
    Color colour = Color::Black();
    f.tweens.To([&] { return colour; }, [&](Color c) { colour = c; }, Color(1, 0.5f, 0, 0), 0.5f)
        .SetEase(Ease::Linear);
    f.Frames(2);
    // Half way between opaque black and (1, 0.5, 0, 0), so alpha falls from 1 to 0.5 along with
    // the rest.
    EXPECT_EQ(colour, Color(0.5f, 0.25f, 0, 0.5f));
}

TEST(Tweens, ValueTweensHandTheirValuesOver)
{
    TweenFixture f;
    std::vector<int> counts;
    Vector2 anchored{0, 0};
    int completed = 0;
    // The odd end value shows up lost precision: floats near 1e9 are 64 apart. A quarter is
    // 250000000.25, rounded down; a half is 500000000.5, rounded up. The first value handed over
    // belongs to the first frame, not to time 0.
    f.tweens.Value(0, 1000000001, 0.5f, [&](int v) { counts.push_back(v); })
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    f.tweens.To([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2{-4, 8}, 0.5f);
    float volume = 1;
    f.tweens.To<float>([&] { return volume; }, [&](float v) { volume = v; }, 0, 0.25f);
    f.Frames(4);
    // Ints are rounded, and large counts stay exact.
    EXPECT_EQ(counts, (std::vector<int>{250000000, 500000001, 750000001, 1000000001}));
    EXPECT_EQ(anchored, Vector2(-4, 8));
    EXPECT_EQ(volume, 0.0f);
    EXPECT_EQ(completed, 1);
}

TEST(Tweens, OnUpdateRunsEveryFrameTheTweenMoves)
{
    TweenFixture f;
    Transform& t = f.Object();
    int updates = 0;
    f.tweens.MoveX(t, 1, 0.5f).OnUpdate([&] { ++updates; });
    f.Frames(8);
    // The frame that reaches the end counts, the four after it do not.
    EXPECT_EQ(updates, 4);
}

TEST(Tweens, DelayedCallWaitsItsTime)
{
    TweenFixture f;
    int calls = 0;
    f.tweens.DelayedCall(0.5f, [&] { ++calls; });
    f.Frames(3);
    EXPECT_EQ(calls, 0);
    // Six frames make 0.75 s, so the call came once in the fourth and was not repeated.
    f.Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST(Tweens, TweensMadeByACallbackStartMovingNextFrame)
{
    TweenFixture f;
    Transform& t = f.Object();
    // The callback adds a tween while the manager is still updating. If that tween also moved in
    // the same update, x would already be 0.5 after the second frame instead of 1.
    f.tweens.MoveX(t, 1, 0.25f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { f.tweens.MoveX(t, 0, 0.25f).SetEase(Ease::Linear); });
    f.Frames(2);
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    f.Frame();
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    f.Frame();
    EXPECT_FLOAT_EQ(t.Position().x, 0);
}

TEST(Tweens, SingleAxisTweensOfOneTransformRunSideBySide)
{
    TweenFixture f;
    Transform& t = f.Object("o", {0, 0, 0});
    f.tweens.MoveX(t, 2, 0.5f).SetEase(Ease::Linear);
    f.tweens.MoveY(t, -2, 1).SetEase(Ease::Linear);
    f.Frames(4);
    // Each tween may write just its own axis; one that wrote back a whole stored position would
    // undo the other. At 0.5 s x has arrived and y is half way.
    EXPECT_THAT(t.Position(), Near3(2, -1, 0));
    f.Frames(4);
    EXPECT_THAT(t.Position(), Near3(2, -2, 0));
}
