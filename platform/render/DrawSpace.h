#pragma once
// Where submitted positions live: the world (through the camera) or the game viewport's pixels.
#include <cstdint>

namespace Veltmoor::Platform
{

enum class DrawSpace : std::uint8_t
{
    World, ///< world units, y up; converted through the frame's camera
    Screen ///< game-viewport pixels, y down, origin top-left; always drawn after every world item
};

} // namespace Veltmoor::Platform
