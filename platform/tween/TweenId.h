#pragma once
// Generational id of a pooled tween: a slot plus the generation it was issued in, so an id kept after its
// tween ended resolves to nothing instead of to whatever reuses the slot.
#include <cstdint>

namespace Veltmoor::Platform
{

struct TweenId
{
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 is never issued: a default id is always dead
    bool operator==(const TweenId&) const = default;
};

} // namespace Veltmoor::Platform
