#pragma once
// 2D vector in world units or pixels; the plane the game is played in.
#include <cmath>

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
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vector2 Normalized() const
    {
        const float l = Length();
        return l > 1e-6f ? Vector2{x / l, y / l} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    /// Rotates counter-clockwise by `degrees`.
    Vector2 Rotated(float degrees) const
    {
        const float r = degrees * 0.017453292519943295f;
        const float c = std::cos(r), s = std::sin(r);
        return {x * c - y * s, x * s + y * c};
    }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

} // namespace Veltmoor::Platform
