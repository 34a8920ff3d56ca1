#pragma once
// Scalar helpers the engine and the game share.
#include <algorithm>
#include <cmath>
#include <limits>

namespace Veltmoor::Platform::Mathf
{

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

constexpr float Clamp(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v)
{
    return Clamp(v, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}
constexpr float InverseLerp(float a, float b, float v)
{
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline bool Approximately(float a, float b, float eps = 1e-5f)
{
    return std::fabs(a - b) <= eps;
}
/// Moves `current` towards `target` by at most `maxDelta`.
inline float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
/// Follows `target` like a critically damped spring that never overshoots it: `smoothTime` (seconds,
/// at least 0.0001) is roughly how long it takes to get there, `velocity` is the caller's state between
/// calls (units per second), and the distance the spring pulls on is capped so the speed stays about
/// `maxSpeed` at most. A zero (or negative) `deltaTime` changes nothing, so a paused frame is safe.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = std::numeric_limits<float>::infinity())
{
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap, close fit of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float pulledTo = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = pulledTo + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target))
    {
        output = target;
        velocity = 0.0f;
    }
    return output;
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
