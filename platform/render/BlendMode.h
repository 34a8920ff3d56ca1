#pragma once
// How a drawn pixel combines with what is already on screen.
#include <cstdint>

namespace Veltmoor::Platform
{

enum class BlendMode : std::uint8_t
{
    Normal,  ///< alpha blending: src * a + dst * (1 - a)
    Additive ///< adds light: dst + src * a (glows, flashes, sparks)
};

} // namespace Veltmoor::Platform
