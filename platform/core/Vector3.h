/*
 * Component-wise arithmetic on three floats, usable in constant expressions except for Length,
 * which needs std::sqrt. A Vector2 turns into a Vector3 through a converting constructor, and XY
 * drops z again.
 */
#pragma once
// 3D vector: positions keep a z for depth order, rotations are Euler degrees (z is the 2D plane's angle).
#include "platform/core/Vector2.h"

namespace Veltmoor::Platform
{

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected and gets z 0; the way
    // back has to be spelled out with XY.
    constexpr Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // Exact comparison of all three floats, with no tolerance for rounding.
    constexpr bool operator==(const Vector3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    /// Right-handed: Cross(x, y) is z.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        // For (1, 0, 0) and (0, 1, 0) only the last term is non-zero, which gives (0, 0, 1).
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // `t` is not clamped: from 0 to 10, a `t` of 1.5 gives 15.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};

constexpr Vector3 operator*(float s, Vector3 v)
{
    return v * s;
}

} // namespace Veltmoor::Platform
