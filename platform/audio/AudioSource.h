#pragma once
// A player on a game object: one clip played (or looped) at a time, any number of overlapping one-shots,
// a volume and a mute that apply at once to everything it has playing, and an output mixer group.
// It plays through the scene's AudioSystem; in a scene without one it stays quiet.
#include "platform/audio/AudioMixer.h"
#include "platform/audio/VoiceId.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Veltmoor::Platform
{

class AudioClip;
class AudioSystem;

class AudioSource final : public Component
{
public:
    /// The clip Play uses; the clip belongs to the audio system's library. A change applies at the next Play.
    void SetClip(const AudioClip* clip) { clip_ = clip; }
    const AudioClip* Clip() const { return clip_; }
    /// Whether Play repeats the clip; applies at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    /// Linear 0..1 (clamped); applies to the playing clip and one-shots at once, and ends a running fade.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    /// A muted source keeps playing inaudibly, so unmuting resumes mid-sound.
    void SetMute(bool mute);
    bool Mute() const { return mute_; }
    /// The mixer group everything of this source goes through (Master by default); an unknown group is
    /// refused with a warning.
    void SetOutput(MixerGroupId group);
    MixerGroupId Output() const { return output_; }

    /// Starts the clip from its beginning, replacing what Play started before (one-shots go on).
    /// Refused with a warning without a clip or while the source is inactive or disabled.
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    /// Whether the clip started by Play is still sounding (one-shots do not count).
    bool IsPlaying() const;
    /// Plays `clip` once at volume × `volumeScale` (0..1) on top of whatever plays; refused like Play.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    /// One-shots of this source still sounding.
    int OneShotsPlaying() const;

    /// Moves the volume to `target` (0..1) over `seconds` of real time, whatever the time scale.
    void FadeTo(float target, float seconds);
    bool IsFading() const;

    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct OneShot
    {
        VoiceId voice;
        float scale;
    };
    AudioSystem* System() const;
    bool CanPlay(const char* action) const;
    float Level(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    /// Sets the volume for a fade without ending it.
    void ApplyVolume(float volume);
    void Refresh();
    void Prune();

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    MixerGroupId output_ = AudioMixer::Master;
    VoiceId main_;
    std::vector<OneShot> oneShots_;
    mutable bool warnedNoSystem_ = false;
};

} // namespace Veltmoor::Platform
