/*
 * Compares the easing function with known values of its curves, which map progress 0..1 to an
 * eased fraction. End points and out-of-range input must match exactly, points along the way
 * within a small tolerance, and the in-out curves must be symmetric. The tests share no state;
 * they call Evaluate directly.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Veltmoor::Platform;

namespace
{
struct EasePoint
{
    Ease ease;
    float t;
    float expected;
};

// Kept by hand: an ease missing here is not covered by the end-point test below.
constexpr Ease AllEases[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};
} // namespace

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly)
{
    for (Ease e : AllEases)
    {
        // Compared without a tolerance, because a rounding error here would leave a finished tween
        // just beside its target.
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f) << static_cast<int>(e);
        // Out-of-range progress is clamped rather than extrapolated, and NaN reads as the start.
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f) << static_cast<int>(e);
        EXPECT_EQ(Easing::Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f) << static_cast<int>(e);
    }
}

TEST(Ease, MidpointsFollowTheirShapes)
{
    // The values can be worked out by hand. InOutCubic at 0.75 has 0.25 left: doubled 0.5, cubed
    // 0.125, halved 0.0625, so 0.9375. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. OutBounce and
    // InBounce mirror each other, so their values at 0.5 add up to 1.
    const EasePoint points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) * 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 1.0f - 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 1.0f - 0.03125f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        // The Back eases leave 0..1 on purpose: that is the anticipation and the overshoot.
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, // first landing
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const EasePoint& p : points)
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-4f)
            << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, InOutEasesAreSymmetricAroundTheMiddle)
{
    const Ease symmetric[] = {Ease::InOutSine,    Ease::InOutQuad,  Ease::InOutCubic, Ease::InOutQuart,
                              Ease::InOutQuint,   Ease::InOutExpo,  Ease::InOutCirc,  Ease::InOutBack,
                              Ease::InOutElastic, Ease::InOutBounce};
    // At 0.5 both terms are the same call, so a sum of 1 puts the middle at 0.5.
    for (Ease e : symmetric)
        for (float t : {0.1f, 0.2f, 0.35f, 0.5f})
            EXPECT_NEAR(Easing::Evaluate(e, t) + Easing::Evaluate(e, 1.0f - t), 1.0f, 1e-4f)
                << static_cast<int>(e) << " at " << t;
}

TEST(Ease, OvershootWidensTheBackSwing)
{
    // With overshoot 0 the curve is 1 - (1 - t)^3, which at 0.5 is 1 - 0.125 = 0.875. The second
    // check omits the last argument on its right side, so 3 has to rise above what the default
    // gives.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-5f); // no overshoot: a plain cubic
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f, 3.0f), Easing::Evaluate(Ease::OutBack, 0.8f));
}
