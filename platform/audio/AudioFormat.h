#pragma once
// The sample layout clips are stored in: the device's rate and channel count, signed 16-bit interleaved.
// Clips are synthesised straight into it so the mixer plays them without a conversion.

namespace Veltmoor::Platform
{

struct AudioFormat
{
    /// Frames per second.
    int sampleRate = 44100;
    /// Interleaved channels per frame (2 for stereo).
    int channels = 2;

    constexpr bool operator==(const AudioFormat&) const = default;
};

} // namespace Veltmoor::Platform
