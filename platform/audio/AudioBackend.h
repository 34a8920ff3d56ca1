#pragma once
// What the audio system needs from whatever makes the sound: numbered channels that play a clip once or
// in a loop at a volume. The device (MixerBackend) and the headless twin (SilentBackend) both offer it.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFormat.h"

namespace Veltmoor::Platform
{

class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    /// The sample layout clips must be in to be played.
    virtual AudioFormat Format() const = 0;
    /// Channels 0..ChannelCount()-1 that can sound at the same time.
    virtual int ChannelCount() const = 0;
    /// True for the headless twin, which records instead of sounding.
    virtual bool IsSilent() const = 0;

    /// Starts `clip` on the lowest free channel at `volume` (linear 0..1); returns the channel, or -1 when
    /// every channel is busy or the clip is not in Format(). The clip must outlive its playback.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    /// Stops a channel at once; a free or unknown channel is ignored.
    virtual void Stop(int channel) = 0;
    virtual void StopAll() = 0;
    /// Whether the channel is sounding (a paused channel counts as sounding).
    virtual bool IsPlaying(int channel) const = 0;
    /// Linear 0..1; takes effect on the playing sound at once.
    virtual void SetVolume(int channel, float volume) = 0;
    /// Holds or resumes every channel, keeping their positions.
    virtual void SetPaused(bool paused) = 0;
    /// Moves the backend's clock on by real seconds; a device keeps its own time and ignores it.
    virtual void Advance(float /*seconds*/) {}
};

} // namespace Veltmoor::Platform
