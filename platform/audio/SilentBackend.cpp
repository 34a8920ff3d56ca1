/*
 * Imitates playback by arithmetic: Play stamps a free channel with the clock, and IsPlaying
 * compares the time since then with the clip's length. Nothing clears a channel when its clip
 * ends, so the stored clip and volume count only while IsPlaying agrees. The clock moves only
 * through Advance.
 */
#include "platform/audio/SilentBackend.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Veltmoor::Platform
{

SilentBackend::SilentBackend(AudioFormat format, int channels)
    : format_(format), channels_(static_cast<std::size_t>(std::max(1, channels)))
{
    // The vector never grows past this, so its buffer stays put.
    plays_.reserve(KeptPlays);
}

int SilentBackend::Play(const AudioClip& clip, float volume, bool loop)
{
    if (!(clip.Format() == format_))
    {
        Log::Warning("SilentBackend: clip '", clip.Name(), "' is not in the device format; not played");
        return -1;
    }
    for (int c = 0; c < ChannelCount(); ++c)
    {
        if (IsPlaying(c)) continue;
        channels_[static_cast<std::size_t>(c)] = {&clip, now_, std::clamp(volume, 0.0f, 1.0f), loop};
        // Drops the oldest record before adding, so the count stays at 256 at most.
        if (plays_.size() == KeptPlays) plays_.erase(plays_.begin());
        plays_.push_back({clip.Name(), std::clamp(volume, 0.0f, 1.0f), now_, loop, c});
        return c;
    }
    return -1;
}

void SilentBackend::Stop(int channel)
{
    if (Valid(channel)) channels_[static_cast<std::size_t>(channel)] = {};
}

void SilentBackend::StopAll()
{
    for (Channel& c : channels_)
        c = {};
}

bool SilentBackend::IsPlaying(int channel) const
{
    if (!Valid(channel)) return false;
    // A 0.5 s one-shot started at 2.0 is busy at 2.4 and free from 2.5 on.
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    // A clip of no length ends as soon as it starts, even when asked to loop.
    return c.clip && c.clip->Frames() > 0 && (c.loop || now_ - c.start < c.clip->Length());
}

void SilentBackend::SetVolume(int channel, float volume)
{
    // On a free channel the value has no effect: ChannelVolume reports 0 and the next Play
    // overwrites it.
    if (Valid(channel)) channels_[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentBackend::Advance(float seconds)
{
    if (!paused_ && seconds > 0) now_ += seconds;
}

float SilentBackend::ChannelVolume(int channel) const
{
    return IsPlaying(channel) ? channels_[static_cast<std::size_t>(channel)].volume : 0.0f;
}

const AudioClip* SilentBackend::ChannelClip(int channel) const
{
    return IsPlaying(channel) ? channels_[static_cast<std::size_t>(channel)].clip : nullptr;
}

} // namespace Veltmoor::Platform
