/*
 * Turns a component's clip, volume, mute and output settings into voices on the scene's
 * AudioSystem, and keeps the ids of those voices so later changes can reach them. Play holds one
 * id in main_, while PlayOneShot collects ids with their scales in oneShots_. Volume and mute
 * changes go through Refresh, which works out Level again for the held ids. Finished sounds are
 * not reported back, so ids go stale; the system ignores stale ids, and Prune drops them at the
 * next one-shot.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Veltmoor::Platform
{

// Warns once per source, so a sound asked for every frame does not flood the log. Methods that
// start nothing look the system up directly and stay quiet.
AudioSystem* AudioSource::System() const
{
    AudioSystem* system = GetScene().GetSystem<AudioSystem>();
    if (!system && !warnedNoSystem_)
    {
        warnedNoSystem_ = true;
        Log::Warning("AudioSource on '", GetGameObject().Name(), "': the scene has no audio system; silent");
    }
    return system;
}

bool AudioSource::CanPlay(const char* action) const
{
    if (IsActiveAndEnabled()) return true;
    Log::Warning("AudioSource on '", GetGameObject().Name(), "': ", action,
                 " refused while inactive or disabled");
    return false;
}

void AudioSource::SetVolume(float volume)
{
    // The fade has to go first, or the next AudioSystem::Update would overwrite this volume.
    if (AudioSystem* system = GetScene().GetSystem<AudioSystem>()) system->CancelFade(*this);
    ApplyVolume(volume);
}

// AudioSystem::Update calls this while walking its fades, so cancelling one here would erase from
// the vector being iterated.
void AudioSource::ApplyVolume(float volume)
{
    volume_ = Mathf::Clamp01(volume);
    Refresh();
}

void AudioSource::SetMute(bool mute)
{
    mute_ = mute;
    Refresh();
}

void AudioSource::SetOutput(MixerGroupId group)
{
    AudioSystem* system = GetScene().GetSystem<AudioSystem>();
    // Without a system there is nothing to check against, so the group is stored as given;
    // AudioSystem::Play falls back to Master if it proves unknown.
    if (system && !system->Mixer().IsGroup(group))
    {
        Log::Warning("AudioSource on '", GetGameObject().Name(), "': unknown mixer group ", group, "; kept ",
                     output_);
        return;
    }
    output_ = group;
    if (!system) return;
    system->SetGroup(main_, output_);
    for (const OneShot& s : oneShots_)
        system->SetGroup(s.voice, output_);
}

void AudioSource::Refresh()
{
    AudioSystem* system = GetScene().GetSystem<AudioSystem>();
    if (!system) return;
    system->SetVolume(main_, Level(1));
    // Each one-shot needs its own scale again: at volume 0.8 a scale of 0.5 gives 0.4, or 0 while
    // muted.
    for (const OneShot& s : oneShots_)
        system->SetVolume(s.voice, Level(s.scale));
}

void AudioSource::Play()
{
    if (!clip_)
    {
        Log::Warning("AudioSource on '", GetGameObject().Name(), "': Play refused without a clip");
        return;
    }
    if (!CanPlay("Play")) return;
    AudioSystem* system = System();
    if (!system) return;
    // Stopping first frees the old channel for the new sound. If the system then refuses the clip,
    // main_ holds an invalid id and IsPlaying is false.
    system->Stop(main_);
    main_ = system->Play(*clip_, Level(1), loop_, output_);
}

void AudioSource::Stop()
{
    AudioSystem* system = GetScene().GetSystem<AudioSystem>();
    if (system)
    {
        system->Stop(main_);
        for (const OneShot& s : oneShots_)
            system->Stop(s.voice);
    }
    main_ = {};
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const
{
    const AudioSystem* system = GetScene().GetSystem<AudioSystem>();
    return system && system->IsPlaying(main_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    if (!CanPlay("PlayOneShot")) return;
    AudioSystem* system = System();
    if (!system) return;
    Prune();
    const float scale = Mathf::Clamp01(volumeScale);
    const VoiceId voice = system->Play(clip, Level(scale), false, output_);
    if (voice.Valid()) oneShots_.push_back({voice, scale});
}

void AudioSource::Prune()
{
    const AudioSystem* system = GetScene().GetSystem<AudioSystem>();
    std::erase_if(oneShots_, [&](const OneShot& s) { return !system || !system->IsPlaying(s.voice); });
}

int AudioSource::OneShotsPlaying() const
{
    const AudioSystem* system = GetScene().GetSystem<AudioSystem>();
    if (!system) return 0;
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [&](const OneShot& s) { return system->IsPlaying(s.voice); }));
}

void AudioSource::FadeTo(float target, float seconds)
{
    if (AudioSystem* system = System())
        system->FadeSource(*this, target, seconds);
    else
        ApplyVolume(target);
}

bool AudioSource::IsFading() const
{
    const AudioSystem* system = GetScene().GetSystem<AudioSystem>();
    return system && system->IsFading(*this);
}

// A disabled player is silent, as on every engine: nothing it started may go on without it.
void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::OnDestroy()
{
    if (AudioSystem* system = GetScene().GetSystem<AudioSystem>()) system->CancelFade(*this);
}

} // namespace Veltmoor::Platform
