#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

AudioClip::AudioClip(std::string name, const std::vector<float>& mono, AudioFormat format, bool loopable)
    : name_(std::move(name)), format_(format), frames_(mono.size()), loopable_(loopable)
{
    format_.channels = std::max(1, format_.channels);
    format_.sampleRate = std::max(1, format_.sampleRate);
    samples_.reserve(frames_ * static_cast<std::size_t>(format_.channels));
    for (float s : mono)
    {
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        for (int c = 0; c < format_.channels; ++c)
            samples_.push_back(v);
    }
}

float AudioClip::SampleAt(std::size_t frame, int channel) const
{
    if (frame >= frames_ || channel < 0 || channel >= format_.channels) return 0;
    return samples_[frame * static_cast<std::size_t>(format_.channels) + static_cast<std::size_t>(channel)] /
           32767.0f;
}

} // namespace Veltmoor::Platform
