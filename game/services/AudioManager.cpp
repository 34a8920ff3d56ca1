/*
 * Plays sound for events from the bus: the handlers connected in Awake send each kind of effect to
 * its own source, and the music events start or stop a single looping source. StartMusic begins a
 * fade, which Update advances and SetMusicVolume turns into a volume. The player's switches act
 * separately, through ApplySettings, and leave the fade alone. SetParts and Construct belong
 * before the first event: without a source nothing plays, and without settings no music starts.
 */
#include "game/services/AudioManager.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/BackgroundMusicEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/foundation/events/ShootSoundEvent.h"
#include "game/foundation/events/StopBackgroundMusicEvent.h"
#include "game/foundation/events/ZombieSoundEvent.h"
#include "game/level/GameSettings.h"
#include "game/services/AudioManagerSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Veltmoor
{

namespace
{
void PlayOn(Platform::AudioSource* source, const Platform::AudioClip* clip)
{
    if (source && clip) source->PlayOneShot(*clip);
}
} // namespace

void AudioManager::SetParts(Parts parts)
{
    this->parts = parts;
    // All three share the Sounds output, so the one mixer value set in ApplySettings switches
    // every effect.
    for (Platform::AudioSource* effects :
         {parts.soundsSource, parts.zombieSoundsSource, parts.shootSoundsSource})
        if (effects) effects->SetOutput(Platform::AudioMixer::Sounds);
    if (parts.backgroundMusic)
    {
        parts.backgroundMusic->SetOutput(Platform::AudioMixer::Music);
        parts.backgroundMusic->SetLoop(true);
        parts.backgroundMusic->SetVolume(0);
    }
}

void AudioManager::Construct(const AudioManagerSettings& settings, GameSettings& gameSettings)
{
    this->settings = &settings;
    this->gameSettings = &gameSettings;
}

void AudioManager::Awake()
{
    EventsBus* bus = EventsBus::Instance();
    if (!bus) return;
    // No event is named here: the parameter type of each handler tells the bus what it listens
    // for.
    subscriptions = {
        bus->Subscribe<&AudioManager::PlaySound>(this), bus->Subscribe<&AudioManager::PlayShot>(this),
        bus->Subscribe<&AudioManager::PlayZombie>(this), bus->Subscribe<&AudioManager::StartMusic>(this),
        bus->Subscribe<&AudioManager::StopMusic>(this)};
}

void AudioManager::Start()
{
    ApplySettings();
}

void AudioManager::OnDestroy()
{
    for (Platform::Connection& c : subscriptions)
        c.Disconnect();
}

bool AudioManager::IsMusicOn() const
{
    return !gameSettings || gameSettings->Data().IsMusicOn();
}

bool AudioManager::IsSoundsOn() const
{
    return !gameSettings || gameSettings->Data().IsSoundsOn();
}

void AudioManager::ChangeMusicState()
{
    if (!gameSettings) return;
    gameSettings->ChangeMusicState();
    ApplySettings();
}

void AudioManager::ChangeSoundsState()
{
    if (!gameSettings) return;
    gameSettings->ChangeSoundsState();
    ApplySettings();
}

void AudioManager::ApplySettings()
{
    // Music is muted on its own source, effects through the mixer; a fade in progress keeps its
    // time and volume.
    if (parts.backgroundMusic) parts.backgroundMusic->SetMute(!IsMusicOn());
    if (auto* audio = GetScene().GetSystem<Platform::AudioSystem>())
        audio->Mixer().SetFloat(SoundsVolume, IsSoundsOn() ? DbOn : DbOff);
}

void AudioManager::PlaySound(const PlaySoundEvent& e)
{
    PlayOn(parts.soundsSource, e.AudioClip());
}

void AudioManager::PlayShot(const ShootSoundEvent& e)
{
    PlayOn(parts.shootSoundsSource, e.AudioClip());
}

void AudioManager::PlayZombie(const ZombieSoundEvent& e)
{
    PlayOn(parts.zombieSoundsSource, e.AudioClip());
}

void AudioManager::StartMusic(const BackgroundMusicEvent&)
{
    Platform::AudioSource* music = parts.backgroundMusic;
    if (!music || !settings || settings->BackgroundMusicClips().empty()) return;
    // A new start event replaces the running track and begins the fade again from silence.
    music->Stop();
    const auto& clips = settings->BackgroundMusicClips();
    const int pick = random.Range(0, static_cast<int>(clips.size()));
    music->SetClip(clips[static_cast<std::size_t>(pick)]);
    music->SetVolume(0);
    music->Play();
    // Set before the SetMusicVolume call below, which clears it at once when the fade has no
    // length; set afterwards, it would keep Update working on a finished fade.
    fading = true;
    fadeElapsed = 0;
    SetMusicVolume(0);
}

void AudioManager::StopMusic(const StopBackgroundMusicEvent&)
{
    // Otherwise Update would raise the volume again after the stop.
    fading = false;
    if (!parts.backgroundMusic) return;
    parts.backgroundMusic->Stop();
    parts.backgroundMusic->SetVolume(0);
}

void AudioManager::Update()
{
    if (!fading) return;
    // Real time: the music keeps fading in while the game is slowed or frozen.
    fadeElapsed += GetScene().GetTime().UnscaledDeltaTime();
    SetMusicVolume(fadeElapsed);
}

void AudioManager::SetMusicVolume(float elapsed)
{
    // Settings are present here: StartMusic checks them before it calls this or sets fading, the
    // flag Update waits for.
    const float duration = settings->IncreaseMusicVolumeTime();
    // A fade without length would divide by nothing: it is over before it starts.
    const float share = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    // With a maximum of 0.8 and a fade of 2 seconds, 0.5 seconds give a share of 0.25 and a volume
    // of 0.2.
    if (parts.backgroundMusic) parts.backgroundMusic->SetVolume(settings->MaxMusicVolume() * share);
    if (share >= 1) fading = false;
}

} // namespace Veltmoor
