#pragma once
// 2D vector in world units or pixels; the plane the game is played in.
#include <algorithm>
#include <cmath>
#include <limits>

namespace Veltmoor::Platform
{

struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vector2 Normalized() const
    {
        const float l = Length();
        return l > 1e-6f ? Vector2{x / l, y / l} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// The z of the 3D cross product: positive when `b` is counter-clockwise from `a`.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    /// Moves `current` straight towards `target` by at most `maxDelta` (away from it when negative).
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta)
    {
        const Vector2 to = target - current;
        const float sqr = to.SqrLength();
        if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
        return current + to * (maxDelta / std::sqrt(sqr));
    }
    /// The spring of Mathf::SmoothDamp in the plane: `maxSpeed` caps the length of the velocity, not
    /// each axis, and a zero (or negative) `deltaTime` changes nothing.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity())
    {
        if (!(deltaTime > 0.0f)) return current;
        smoothTime = std::max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float maxChange = maxSpeed * smoothTime;
        Vector2 change = current - target;
        if (const float sqr = change.SqrLength(); sqr > maxChange * maxChange)
            change = change * (maxChange / std::sqrt(sqr));
        const Vector2 pulledTo = current - change;
        const Vector2 temp = (velocity + change * omega) * deltaTime;
        velocity = (velocity - temp * omega) * decay;
        Vector2 output = pulledTo + (change + temp) * decay;
        if (Dot(target - current, output - target) > 0.0f)
        {
            output = target;
            velocity = {};
        }
        return output;
    }
    /// Rotates counter-clockwise by `degrees`.
    Vector2 Rotated(float degrees) const
    {
        const float r = degrees * 0.017453292519943295f;
        const float c = std::cos(r), s = std::sin(r);
        return {x * c - y * s, x * s + y * c};
    }
};

constexpr Vector2 operator*(float s, Vector2 v)
{
    return v * s;
}

} // namespace Veltmoor::Platform
