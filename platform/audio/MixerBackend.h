#pragma once
// The sound device through SDL2_mixer: one mixer channel per backend channel, clips handed over as raw
// chunks that read the clip's own samples (the clip must outlive the backend).
//
// Clips may still be rendering when they are asked for. A one-shot is short, so Play renders it (or waits
// for the renderer) and it sounds at once; a loop is music, too long to wait for within a frame, so it
// holds its channel, counts as playing, and starts at the first Advance after its clip is ready (the audio
// system has its library render every clip in the background whenever a device plays).
#include "platform/audio/AudioBackend.h"

#include <memory>
#include <unordered_map>
#include <vector>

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
    /// Starts the loops whose clips have become ready (while not paused).
    void Advance(float seconds) override;

private:
    struct ChunkDeleter
    {
        void operator()(Mix_Chunk* chunk) const;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool Start(int channel, const AudioClip& clip, bool loop);
    bool Valid(int channel) const { return channel >= 0 && channel < channels_; }

    AudioFormat format_;
    int channels_;
    /// Per channel, the loop that holds it until its clip is ready, else nullptr.
    std::vector<const AudioClip*> waiting_;
    bool paused_ = false;
    std::unordered_map<const AudioClip*, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
};

} // namespace Veltmoor::Platform
