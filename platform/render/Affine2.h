#pragma once
// A 2D affine map (2x2 matrix + translation): places local shape, sprite and text coordinates into a
// draw space. Built from a world pose as position + rotation (degrees, counter-clockwise) + scale.
#include "platform/core/Vector2.h"

#include <cmath>

namespace Veltmoor::Platform
{

struct Affine2
{
    // x' = a*x + c*y + t.x ; y' = b*x + d*y + t.y
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    Vector2 t;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translation(Vector2 offset)
    {
        Affine2 m;
        m.t = offset;
        return m;
    }
    static constexpr Affine2 Scale(Vector2 s)
    {
        Affine2 m;
        m.a = s.x;
        m.d = s.y;
        return m;
    }
    /// Scales, then rotates by `degrees`, then moves to `position` (the order the scene's transforms use).
    static Affine2 TRS(Vector2 position, float degrees, Vector2 scale)
    {
        const float r = degrees * 0.017453292519943295f;
        const float cs = std::cos(r), sn = std::sin(r);
        Affine2 m;
        m.a = cs * scale.x;
        m.b = sn * scale.x;
        m.c = -sn * scale.y;
        m.d = cs * scale.y;
        m.t = position;
        return m;
    }

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// This map after `inner`: (this * inner)(p) == Apply(inner.Apply(p)).
    constexpr Affine2 operator*(const Affine2& inner) const
    {
        Affine2 m;
        m.a = a * inner.a + c * inner.b;
        m.b = b * inner.a + d * inner.b;
        m.c = a * inner.c + c * inner.d;
        m.d = b * inner.c + d * inner.d;
        m.t = Apply(inner.t);
        return m;
    }
    constexpr float Determinant() const { return a * d - b * c; }
    /// How much lengths grow on average (square root of the area scale).
    float MeanScale() const { return std::sqrt(std::fabs(Determinant())); }
    constexpr bool IsTranslationOnly() const { return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f; }
};

} // namespace Veltmoor::Platform
