#pragma once
// The audio of the engine, owned by the frame loop: the backend (the device, or a silent recording twin
// when none opens or a headless run asks for it), the clip library, the mixer groups, the playing voices
// and the fades of sources. Components reach it through Scene::GetSystem<AudioSystem>().
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/VoiceId.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Veltmoor::Platform
{

class AudioSource;
class SilentBackend;
class Time;

/// How the audio system starts; the defaults suit the game. The library starts empty: the game adds its
/// sound set through Clips(). Adding is cheap: silent systems render a clip only if something reads its
/// samples, a device has them rendered on a worker thread (see ClipLibrary).
struct AudioSystemDef
{
    /// Never touch the device: play into the silent, recording backend.
    bool headless = false;
    /// Asked of the device; clips are synthesised in what it actually opens with. Every sound of the game
    /// is synthesised in mono, so the device is asked for mono and SDL spreads it over the speakers:
    /// half the samples to make, keep and mix of a stereo clip that says the same thing twice.
    AudioFormat format{44100, 1};
    /// Sounds that may play at once.
    int channels = 32;
    /// Device buffer in frames: smaller reacts sooner, larger stutters less.
    int bufferFrames = 1024;
};

class AudioSystem
{
public:
    /// Opens the device unless `def.headless`; out-of-range format values are clamped (8000..192000 Hz,
    /// 1..8 channels, 1..256 voices). Never fails: without a device it plays silently.
    explicit AudioSystem(const AudioSystemDef& def = {});
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    /// Stops every sound and closes the device. Must outlive the scenes that play through it.
    ~AudioSystem();

    AudioBackend& Backend() { return *backend_; }
    bool IsSilent() const { return backend_->IsSilent(); }
    /// The recording backend when silent, else nullptr.
    SilentBackend* Recording() const { return silent_; }
    ClipLibrary& Clips() { return *clips_; }
    const ClipLibrary& Clips() const { return *clips_; }
    AudioMixer& Mixer() { return mixer_; }

    /// Starts `clip` (one of Clips()) at `volume` (linear 0..1, before the groups) through `group`.
    /// When every channel is busy the oldest one-shot gives way; with only loops left the play is
    /// refused. Refused with a warning (an invalid id) for a clip from elsewhere or an empty clip; an
    /// unknown group plays through Master.
    VoiceId Play(const AudioClip& clip, float volume, bool loop, MixerGroupId group = AudioMixer::Master);
    /// Stops the voice; a finished or stale id is ignored.
    void Stop(VoiceId voice);
    void StopAll();
    bool IsPlaying(VoiceId voice) const;
    /// Changes the voice's own volume (linear 0..1) or its group; the device follows at once.
    void SetVolume(VoiceId voice, float volume);
    void SetGroup(VoiceId voice, MixerGroupId group);
    /// What the voice plays at: its volume × the gains of its group and the group's parents, 0..1.
    float EffectiveVolume(VoiceId voice) const;
    int PlayingCount() const;

    /// Holds every sound (the game went to the background) or lets them go on.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    /// Moves `source`'s volume to `target` over `seconds` of real time; replaces its running fade.
    void FadeSource(AudioSource& source, float target, float seconds);
    void CancelFade(const AudioSource& source);
    bool IsFading(const AudioSource& source) const;

    /// Per frame, after the scene's update: advances the backend's clock, the mixer's and the sources'
    /// fades by the real frame time, and lets go of finished voices.
    void Update(const Time& time);

private:
    struct Voice
    {
        std::uint32_t generation = 0;
        float volume = 0;
        MixerGroupId group = AudioMixer::Master;
        bool loop = false;
        bool active = false;
        std::uint64_t order = 0;
    };
    struct SourceFade
    {
        Handle<AudioSource> source;
        float from;
        float to;
        float duration;
        float elapsed;
    };
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    /// The volume the backend plays `v` at: its own volume times the gains of its group chain.
    float VolumeOf(const Voice& v) const;
    bool StealOldestOneShot();
    void ApplyVolumes();

    AudioMixer mixer_;
    // Declared before the backend so the device, which reads the clips' samples, closes first.
    std::unique_ptr<ClipLibrary> clips_;
    std::unique_ptr<AudioBackend> backend_;
    SilentBackend* silent_ = nullptr;
    std::vector<Voice> voices_;
    std::vector<SourceFade> fades_;
    std::uint64_t playCount_ = 0;
    bool paused_ = false;
};

} // namespace Veltmoor::Platform
