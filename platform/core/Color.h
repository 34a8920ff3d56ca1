#pragma once
// Linear-blend RGBA colour with channels in 0..1, written as sRGB hex in content.
#include <cstdint>

namespace Veltmoor::Platform
{

struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    /// 0xRRGGBB, fully opaque unless `alpha` says otherwise.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f)
    {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    /// Same hue, darker (factor < 1) or lighter (factor > 1); alpha kept.
    constexpr Color Shade(float factor) const
    {
        auto c = [](float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); };
        return {c(r * factor), c(g * factor), c(b * factor), a};
    }
    static constexpr Color Lerp(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    /// 8-bit channels, clamped and rounded.
    constexpr std::uint8_t R8() const { return To8(r); }
    constexpr std::uint8_t G8() const { return To8(g); }
    constexpr std::uint8_t B8() const { return To8(b); }
    constexpr std::uint8_t A8() const { return To8(a); }

private:
    static constexpr std::uint8_t To8(float v)
    {
        return static_cast<std::uint8_t>((v <= 0 ? 0.0f : (v >= 1 ? 1.0f : v)) * 255.0f + 0.5f);
    }
};

} // namespace Veltmoor::Platform
