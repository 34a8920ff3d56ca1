#pragma once
// A named, immutable sound in the device's sample layout. Clips live in a ClipLibrary, which keeps them
// (and the samples the device reads) for as long as the audio system lives.
#include "platform/audio/AudioFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Veltmoor::Platform
{

class AudioClip
{
public:
    /// Converts mono samples in -1..1 (clamped) into `format` by copying them to every channel.
    AudioClip(std::string name, const std::vector<float>& mono, AudioFormat format, bool loopable = false);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    AudioFormat Format() const { return format_; }
    /// Interleaved signed 16-bit samples, Frames() × channels of them.
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    std::size_t Frames() const { return frames_; }
    /// Seconds of one play-through.
    double Length() const { return static_cast<double>(frames_) / format_.sampleRate; }
    /// Built to repeat without a seam (music); one-shots fade in and out instead.
    bool Loopable() const { return loopable_; }
    /// Sample of `channel` at `frame`, in -1..1.
    float SampleAt(std::size_t frame, int channel = 0) const;

private:
    std::string name_;
    AudioFormat format_;
    std::vector<std::int16_t> samples_;
    std::size_t frames_ = 0;
    bool loopable_ = false;
};

} // namespace Veltmoor::Platform
