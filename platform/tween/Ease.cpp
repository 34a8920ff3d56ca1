/*
 * Maps tween progress to eased progress with one closed formula per shape and no stored state.
 * Evaluate settles both ends first, so the formulas see only values strictly between 0 and 1.
 * In-out shapes run an in curve squeezed into the first half and an out curve in the second,
 * meeting at 0.5.
 */
#include "platform/tween/Ease.h"

#include "platform/core/Mathf.h"

#include <cmath>

namespace Veltmoor::Platform::Easing
{

namespace
{
constexpr float HalfPi = Mathf::Pi * 0.5f;

// Four parabolas of equal steepness. Since n is d squared, the first reaches 1 at t = 1/d; the
// later ones dip to 0.75, 0.9375 and 0.984375. Each shift centres t on its arc: 0.5 becomes about
// -0.045, giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// An exponent of 0 or less gives 1.
float Pow(float base, int exponent)
{
    float r = 1.0f;
    for (int i = 0; i < exponent; ++i)
        r *= base;
    return r;
}

// In, out and in-out forms of t^power.
float InPow(float t, int p)
{
    return Pow(t, p);
}
float OutPow(float t, int p)
{
    return 1.0f - Pow(1.0f - t, p);
}
float InOutPow(float t, int p)
{
    // The factor brings the first half to 0.5 at the middle: for p = 3, 4 * 0.125 = 0.5, where the
    // second half starts with 1 - 0.5.
    return t < 0.5f ? Pow(2.0f, p - 1) * Pow(t, p) : 1.0f - Pow(-2.0f * t + 2.0f, p) * 0.5f;
}
} // namespace

float Evaluate(Ease ease, float t, float s)
{
    // The ends are exact for every shape, so a finished tween lands precisely on its target; NaN reads as 0.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -(std::cos(Mathf::Pi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::OutQuad:
        return OutPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        // At t = 0 this would give 2^-10, about 0.001, so the exact 0 depends on the check at the
        // top.
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - Pow(-2.0f * t + 2.0f, 2)) + 1.0f) * 0.5f;
    case Ease::InBack:
        // The subtracted square wins early on, pulling the curve below 0: with s = 1.70158, t =
        // 0.5 gives about -0.088.
        return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack:
    {
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack:
    {
        // Each half is scaled by 0.5, which would halve the swing too; the larger factor keeps it
        // near 10% for the default s.
        const float c = s * 1.525f;
        const float u = 2.0f * t;
        return t < 0.5f ? (u * u * ((c + 1.0f) * u - c)) * 0.5f
                        : ((u - 2.0f) * (u - 2.0f) * ((c + 1.0f) * (u - 2.0f) + c) + 2.0f) * 0.5f;
    }
    case Ease::InElastic:
    {
        constexpr float c = 2.0f * Mathf::Pi / 3.0f;
        // The phase makes the sine -1 at t = 1, so the negated product arrives at 1.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
    }
    case Ease::OutElastic:
    {
        constexpr float c = 2.0f * Mathf::Pi / 3.0f;
        return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * c) + 1.0f;
    }
    case Ease::InOutElastic:
    {
        constexpr float c = 2.0f * Mathf::Pi / 4.5f;
        // Both halves share this wave. It is -1 at t = 0.5, where each branch then gives 0.5.
        const float wave = std::sin((20.0f * t - 11.125f) * c);
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * wave) * 0.5f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * wave) * 0.5f + 1.0f;
    }
    case Ease::InBounce:
        // The out curve turned round in both time and value.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value that matches no enumerator, which then moves linearly.
    return t;
}

} // namespace Veltmoor::Platform::Easing
