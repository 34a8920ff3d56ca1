#pragma once
// The one shape every tweened value takes inside the library: up to four channels. TweenTraits<T> packs
// the value types tweens accept (float, int, Vector2, Vector3, Color) into it and back.
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace Veltmoor::Platform
{

struct TweenValue
{
    // Doubles so that an int tween over large amounts (gold counters) stays exact.
    double v[4] = {0, 0, 0, 0};
};

template <typename T> struct TweenTraits; // only the specialisations below exist

template <> struct TweenTraits<float>
{
    static constexpr std::uint8_t Channels = 0b0001;
    static TweenValue Pack(float x) { return {{x, 0, 0, 0}}; }
    static float Unpack(const TweenValue& p) { return static_cast<float>(p.v[0]); }
};

template <> struct TweenTraits<int>
{
    static constexpr std::uint8_t Channels = 0b0001;
    static TweenValue Pack(int x) { return {{static_cast<double>(x), 0, 0, 0}}; }
    /// Rounded to the nearest integer, kept inside the range of int.
    static int Unpack(const TweenValue& p)
    {
        const double r = std::round(p.v[0]);
        if (!(r > INT_MIN)) return INT_MIN;
        if (r >= INT_MAX) return INT_MAX;
        return static_cast<int>(r);
    }
};

template <> struct TweenTraits<Vector2>
{
    static constexpr std::uint8_t Channels = 0b0011;
    static TweenValue Pack(Vector2 x) { return {{x.x, x.y, 0, 0}}; }
    static Vector2 Unpack(const TweenValue& p)
    {
        return {static_cast<float>(p.v[0]), static_cast<float>(p.v[1])};
    }
};

template <> struct TweenTraits<Vector3>
{
    static constexpr std::uint8_t Channels = 0b0111;
    static TweenValue Pack(Vector3 x) { return {{x.x, x.y, x.z, 0}}; }
    static Vector3 Unpack(const TweenValue& p)
    {
        return {static_cast<float>(p.v[0]), static_cast<float>(p.v[1]), static_cast<float>(p.v[2])};
    }
};

template <> struct TweenTraits<Color>
{
    static constexpr std::uint8_t Channels = 0b1111;
    static TweenValue Pack(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    static Color Unpack(const TweenValue& p)
    {
        return {static_cast<float>(p.v[0]), static_cast<float>(p.v[1]), static_cast<float>(p.v[2]),
                static_cast<float>(p.v[3])};
    }
};

} // namespace Veltmoor::Platform
