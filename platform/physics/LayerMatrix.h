#pragma once
// Which of the 32 physics layers touch which: a symmetric 32×32 table of bits. Everything collides with
// everything until told otherwise.
#include <array>
#include <cstdint>

namespace Veltmoor::Platform
{

class LayerMatrix
{
public:
    static constexpr int LayerCount = 32;

    LayerMatrix() { rows_.fill(0xFFFFFFFFu); }

    /// Whether layers `a` and `b` (0..31) collide; false for a layer out of range.
    bool Collide(int a, int b) const
    {
        return InRange(a) && InRange(b) && ((rows_[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
    }
    /// Makes `a` and `b` collide or not (both directions). Refused with a logged error out of range.
    void Set(int a, int b, bool collide);
    /// Bit i set: `layer` collides with layer i. 0 for a layer out of range.
    std::uint32_t Mask(int layer) const
    {
        return InRange(layer) ? rows_[static_cast<std::size_t>(layer)] : 0u;
    }

    bool operator==(const LayerMatrix&) const = default;

private:
    static constexpr bool InRange(int layer) { return layer >= 0 && layer < LayerCount; }
    std::array<std::uint32_t, LayerCount> rows_{};
};

} // namespace Veltmoor::Platform
