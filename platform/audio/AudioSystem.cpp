/*
 * Ties voice ids to backend channels and works out how loud each voice plays. voices_ has one slot
 * per channel at the same index; Play fills a slot and returns the channel with the slot's
 * generation, and later calls go through Find, which rejects an id whose slot was reused. A voice
 * stores its volume before group gain, so ApplyVolumes can recompute it whenever the mixer reports
 * a change. Update has to run each frame: it advances the backend, the mixer and the source fades,
 * then releases slots whose sound has ended.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerBackend.h"
#include "platform/audio/SilentBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Veltmoor::Platform
{

AudioSystem::AudioSystem(const AudioSystemDef& requested)
{
    AudioSystemDef def = requested;
    def.format.sampleRate = std::clamp(def.format.sampleRate, 8000, 192000);
    def.format.channels = std::clamp(def.format.channels, 1, 8);
    def.channels = std::clamp(def.channels, 1, 256);
    if (!def.headless) backend_ = MixerBackend::Open(def.format, def.channels, def.bufferFrames);
    // Reached with no backend either because the run is headless or because the device did not
    // open; only the second is logged. silent_ merely points at the object backend_ owns.
    if (!backend_)
    {
        if (!def.headless) Log::Info("Audio: playing silently; sounds are recorded, not heard");
        auto silent = std::make_unique<SilentBackend>(def.format, def.channels);
        silent_ = silent.get();
        backend_ = std::move(silent);
    }
    // The library takes the format the backend really has, which may differ from the one
    // requested, so the backend must exist first. The same goes for the size of voices_ below.
    clips_ = std::make_unique<ClipLibrary>(backend_->Format());
    // The silent twin only needs a clip's length, which is known without rendering it.
    if (!backend_->IsSilent()) clips_->RenderInBackground();
    voices_.resize(static_cast<std::size_t>(backend_->ChannelCount()));
    fades_.reserve(8);
    mixer_.OnChanged().Add<&AudioSystem::ApplyVolumes>(this);
}

AudioSystem::~AudioSystem()
{
    // Detached before the backend is destroyed, because ApplyVolumes uses it.
    mixer_.OnChanged().RemoveTarget(this);
    backend_->StopAll();
    backend_.reset();
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId voice) const
{
    if (voice.channel < 0 || voice.channel >= static_cast<int>(voices_.size())) return nullptr;
    const Voice& v = voices_[static_cast<std::size_t>(voice.channel)];
    // If channel 3 was handed out with generation 7 and then played again, the slot is at 8, so
    // the old id finds nothing and cannot stop or change the newer sound.
    return v.active && v.generation == voice.generation ? &v : nullptr;
}

AudioSystem::Voice* AudioSystem::Find(VoiceId voice)
{
    return const_cast<Voice*>(static_cast<const AudioSystem*>(this)->Find(voice));
}

VoiceId AudioSystem::Play(const AudioClip& clip, float volume, bool loop, MixerGroupId group)
{
    if (!clips_->Owns(clip) || clip.Frames() == 0)
    {
        Log::Warning("Audio: clip '", clip.Name(), "' refused: empty or not from this system's library");
        return {};
    }
    if (!mixer_.IsGroup(group))
    {
        Log::Warning("Audio: unknown mixer group ", group, " for clip '", clip.Name(),
                     "'; playing through Master");
        group = AudioMixer::Master;
    }
    volume = Mathf::Clamp01(volume);
    // Volume 0.5 through a gain of 0.5 plays at 0.25; 0.8 through a gain of 2 would be 1.6 and is
    // held at 1. The voice keeps the 0.5 or 0.8, not the product.
    const float effective = Mathf::Clamp01(volume * mixer_.Gain(group));
    int channel = backend_->Play(clip, effective, loop);
    // One retry is enough, as a successful steal has just stopped a sound. Loops are not
    // candidates, so music is not cut off by effects.
    if (channel < 0 && StealOldestOneShot()) channel = backend_->Play(clip, effective, loop);
    if (channel < 0 || channel >= static_cast<int>(voices_.size()))
    {
        Log::Warning("Audio: no free channel for clip '", clip.Name(), "'");
        return {};
    }
    Voice& v = voices_[static_cast<std::size_t>(channel)];
    ++v.generation;
    v.volume = volume;
    v.group = group;
    v.loop = loop;
    v.active = true;
    v.order = ++playCount_;
    return {channel, v.generation};
}

bool AudioSystem::StealOldestOneShot()
{
    int oldest = -1;
    for (std::size_t c = 0; c < voices_.size(); ++c)
    {
        const Voice& v = voices_[c];
        // A lower order means an earlier Play, since playCount_ only counts up.
        if (v.active && !v.loop && (oldest < 0 || v.order < voices_[static_cast<std::size_t>(oldest)].order))
            oldest = static_cast<int>(c);
    }
    if (oldest < 0) return false;
    backend_->Stop(oldest);
    voices_[static_cast<std::size_t>(oldest)].active = false;
    return true;
}

void AudioSystem::Stop(VoiceId voice)
{
    if (Voice* v = Find(voice))
    {
        backend_->Stop(voice.channel);
        v->active = false;
    }
}

void AudioSystem::StopAll()
{
    backend_->StopAll();
    for (Voice& v : voices_)
        v.active = false;
}

bool AudioSystem::IsPlaying(VoiceId voice) const
{
    // A slot stays active until the Update after its sound ends, so the backend has to be asked as
    // well.
    return Find(voice) && backend_->IsPlaying(voice.channel);
}

void AudioSystem::SetVolume(VoiceId voice, float volume)
{
    if (Voice* v = Find(voice))
    {
        v->volume = Mathf::Clamp01(volume);
        backend_->SetVolume(voice.channel, VolumeOf(*v));
    }
}

void AudioSystem::SetGroup(VoiceId voice, MixerGroupId group)
{
    Voice* v = Find(voice);
    if (!v || !mixer_.IsGroup(group)) return;
    v->group = group;
    backend_->SetVolume(voice.channel, VolumeOf(*v));
}

float AudioSystem::EffectiveVolume(VoiceId voice) const
{
    const Voice* v = Find(voice);
    return v ? VolumeOf(*v) : 0.0f;
}

float AudioSystem::VolumeOf(const Voice& v) const
{
    return Mathf::Clamp01(v.volume * mixer_.Gain(v.group));
}

int AudioSystem::PlayingCount() const
{
    int count = 0;
    for (std::size_t c = 0; c < voices_.size(); ++c)
        if (voices_[c].active && backend_->IsPlaying(static_cast<int>(c))) ++count;
    return count;
}

void AudioSystem::ApplyVolumes()
{
    for (std::size_t c = 0; c < voices_.size(); ++c)
    {
        const Voice& v = voices_[c];
        if (v.active) backend_->SetVolume(static_cast<int>(c), VolumeOf(v));
    }
}

void AudioSystem::SetPaused(bool paused)
{
    if (paused == paused_) return;
    paused_ = paused;
    backend_->SetPaused(paused);
}

void AudioSystem::FadeSource(AudioSource& source, float target, float seconds)
{
    CancelFade(source);
    target = Mathf::Clamp01(target);
    // Written as a negation so that a NaN duration also sets the volume at once. Entries in fades_
    // therefore have a duration above 0, which Update divides by.
    if (!(seconds > 0))
    {
        source.ApplyVolume(target);
        return;
    }
    // Starts from the current volume, so replacing a half-finished fade carries on without a jump.
    fades_.push_back({source.HandleOf<AudioSource>(), source.Volume(), target, seconds, 0});
}

void AudioSystem::CancelFade(const AudioSource& source)
{
    std::erase_if(fades_, [&](const SourceFade& f) { return f.source.Get() == &source; });
}

bool AudioSystem::IsFading(const AudioSource& source) const
{
    return std::any_of(fades_.begin(), fades_.end(),
                       [&](const SourceFade& f) { return f.source.Get() == &source; });
}

void AudioSystem::Update(const Time& time)
{
    const float dt = time.UnscaledDeltaTime();
    // Pausing holds the backend's clock only; mixer and source fades keep running.
    if (!paused_) backend_->Advance(dt);
    mixer_.Update(dt);
    for (SourceFade& f : fades_)
    {
        AudioSource* source = f.source.Get();
        if (!source) continue;
        f.elapsed += dt;
        // Fading from 1 to 0 over 2 seconds, 0.5 elapsed gives t = 0.25 and volume 0.75. A last
        // frame reaching 2.1 is clamped to t = 1, so the fade ends on its target.
        const float t = Mathf::Clamp01(f.elapsed / f.duration);
        source->ApplyVolume(Mathf::Lerp(f.from, f.to, t));
    }
    // Removal waits until the loop is done, and also clears fades whose source is gone.
    std::erase_if(fades_, [](const SourceFade& f) { return !f.source || f.elapsed >= f.duration; });
    for (std::size_t c = 0; c < voices_.size(); ++c)
        if (voices_[c].active && !backend_->IsPlaying(static_cast<int>(c))) voices_[c].active = false;
}

} // namespace Veltmoor::Platform
