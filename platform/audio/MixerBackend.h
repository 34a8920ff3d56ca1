#pragma once
// The sound device through SDL2_mixer: one mixer channel per backend channel, clips handed over as raw
// chunks that read the clip's own samples (the clip must outlive the backend).
#include "platform/audio/AudioBackend.h"

#include <memory>
#include <unordered_map>

struct Mix_Chunk;

namespace Veltmoor::Platform
{

class MixerBackend final : public AudioBackend
{
    struct Key
    {
    };

public:
    /// Opens the default output at `requested` (16-bit) with `channels` mixer channels. Returns nullptr,
    /// with the reason logged, when no device opens or the mixer is already open elsewhere.
    static std::unique_ptr<MixerBackend> Open(AudioFormat requested, int channels, int bufferFrames);

    MixerBackend(Key, AudioFormat format, int channels);
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;
    /// Halts every channel, frees the chunks and closes the device.
    ~MixerBackend() override;

    AudioFormat Format() const override { return format_; }
    int ChannelCount() const override { return channels_; }
    bool IsSilent() const override { return false; }
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    void StopAll() override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;
    void SetPaused(bool paused) override;

private:
    struct ChunkDeleter
    {
        void operator()(Mix_Chunk* chunk) const;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool Valid(int channel) const { return channel >= 0 && channel < channels_; }

    AudioFormat format_;
    int channels_;
    std::unordered_map<const AudioClip*, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
};

} // namespace Veltmoor::Platform
