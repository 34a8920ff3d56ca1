#pragma once
// Scalar helpers the engine and the game share.
#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform::Mathf
{

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
/// Moves `current` towards `target` by at most `maxDelta`.
inline float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
/// Wraps an angle in degrees into (-180, 180].
inline float WrapAngle(float degrees)
{
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

} // namespace Veltmoor::Platform::Mathf
