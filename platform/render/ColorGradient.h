#pragma once
// Colour along a 0..1 parameter from up to eight keys, linearly blended (colour over a particle's life).
// Holds its keys inline, so evaluating or copying one never allocates.
#include "platform/core/Color.h"

#include <array>
#include <cstddef>

namespace Veltmoor::Platform
{

class ColorGradient
{
public:
    static constexpr std::size_t MaxKeys = 8;

    /// White throughout.
    ColorGradient() { AddKey(0.0f, Color::White()); }
    /// `from` at 0 to `to` at 1.
    static ColorGradient Blend(Color from, Color to);

    /// Adds a key at `t` (clamped to 0..1), keeping keys ordered; refused (false) when full. A key at
    /// the same `t` as an existing one replaces it.
    bool AddKey(float t, Color color);
    void ClearKeys() { count_ = 0; }
    std::size_t KeyCount() const { return count_; }

    /// The colour at `t` (clamped to 0..1); white when there are no keys.
    Color Evaluate(float t) const;

private:
    struct Key
    {
        float t;
        Color color;
    };
    std::array<Key, MaxKeys> keys_{};
    std::size_t count_ = 0;
};

} // namespace Veltmoor::Platform
