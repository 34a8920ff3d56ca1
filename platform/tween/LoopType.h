#pragma once
// How a looping tween starts its next loop.
#include <cstdint>

namespace Veltmoor::Platform
{

enum class LoopType : std::uint8_t
{
    Restart, // every loop plays from the start again
    Yoyo,    // every other loop plays backwards, so an even number of loops ends where it began
};

} // namespace Veltmoor::Platform
