#pragma once
// The headless twin of the sound device: channels that are busy for as long as their clip would sound
// (forever when looping), on a clock the audio system advances, and a record of the latest plays for tests.
#include "platform/audio/AudioBackend.h"

#include <string>
#include <vector>

namespace Veltmoor::Platform
{

class SilentBackend final : public AudioBackend
{
public:
    struct PlayRecord
    {
        std::string clip;
        /// Linear volume the play started at.
        float volume = 0;
        /// Backend clock in seconds when it started.
        double time = 0;
        bool loop = false;
        int channel = -1;
    };

    explicit SilentBackend(AudioFormat format = {}, int channels = 32);

    AudioFormat Format() const override { return format_; }
    int ChannelCount() const override { return static_cast<int>(channels_.size()); }
    bool IsSilent() const override { return true; }
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    void StopAll() override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;
    void SetPaused(bool paused) override { paused_ = paused; }
    void Advance(float seconds) override;

    /// How many plays are kept: a headless run may last for hours, and recording must neither grow
    /// without end nor allocate in play.
    static constexpr std::size_t KeptPlays = 256;
    /// The last KeptPlays accepted plays, oldest first.
    const std::vector<PlayRecord>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    /// The current linear volume of a channel (0 for a free or unknown one).
    float ChannelVolume(int channel) const;
    /// The clip on a channel while it plays, else nullptr.
    const AudioClip* ChannelClip(int channel) const;
    /// Seconds the clock has advanced (it stands still while paused).
    double Now() const { return now_; }

private:
    struct Channel
    {
        const AudioClip* clip = nullptr;
        double start = 0;
        float volume = 0;
        bool loop = false;
    };
    bool Valid(int channel) const { return channel >= 0 && channel < ChannelCount(); }

    AudioFormat format_;
    std::vector<Channel> channels_;
    std::vector<PlayRecord> plays_;
    double now_ = 0;
    bool paused_ = false;
};

} // namespace Veltmoor::Platform
