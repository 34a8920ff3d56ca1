#pragma once
// The path of a shake: offsets from the rest value that swing back and forth a number of times, smaller
// and smaller when fading out, and end at zero. Each swing is derived from the seed and its own index,
// so any point of even a very long shake is computed directly and the same seed repeats it exactly.
#include "platform/tween/TweenValue.h"

#include <cstdint>

namespace Veltmoor::Platform
{

struct ShakePath
{
    TweenValue strength;     // largest offset per channel
    std::int64_t swings = 0; // waypoints, the last of which is the rest value
    float randomness = 0;    // degrees: 0 swings straight back and forth, 180 at random
    bool fadeOut = true;
    std::uint64_t seed = 0;

    /// `vibrato` swings per second over `seconds`; at least two swings, so even a short shake moves.
    static ShakePath Make(TweenValue strength, float seconds, int vibrato, float randomness, bool fadeOut,
                          std::uint64_t seed);

    /// Offset at `progress` 0..1 (clamped): zero at both ends.
    TweenValue Offset(double progress) const;

private:
    TweenValue Waypoint(std::int64_t index) const;
};

} // namespace Veltmoor::Platform
