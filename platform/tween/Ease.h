#pragma once
// The shapes a tween can follow from its start (0) to its end (1), and their evaluation.
#include <cstdint>

namespace Veltmoor::Platform
{

enum class Ease : std::uint8_t
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing
{
/// How far back the Back eases swing before (or past) the end: the classic value that overshoots by 10%.
inline constexpr float DefaultOvershoot = 1.70158f;

/// Eased progress for `t` in 0..1 (clamped). Every ease maps 0 to 0 and 1 to 1; Back and Elastic leave
/// 0..1 on the way. `overshoot` is read by the Back eases only.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);
} // namespace Easing

} // namespace Veltmoor::Platform
