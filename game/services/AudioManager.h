#pragma once
// Every sound of the game plays here, asked for on the bus: general sounds, shots and zombie sounds on
// players of their own (all through the sound-effects mixer group) and the music on a fourth, which fades
// in whenever a new track starts. The player's switches mute the music (it plays on, so switching it back
// on resumes mid-track) and silence the effects group at -80 dB.
#include "platform/core/Connection.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <array>

namespace Veltmoor
{

class AudioManagerSettings;
class BackgroundMusicEvent;
class GameSettings;
class PlaySoundEvent;
class ShootSoundEvent;
class StopBackgroundMusicEvent;
class ZombieSoundEvent;

namespace Platform
{
class AudioSource;
}

class AudioManager final : public Platform::Component
{
public:
    static constexpr float DbOff = -80;
    static constexpr float DbOn = 0;
    /// The exposed volume of the sound-effects group.
    static constexpr const char* SoundsVolume = "SoundsVolume";

    struct Parts
    {
        Platform::AudioSource* soundsSource = nullptr;
        Platform::AudioSource* zombieSoundsSource = nullptr;
        Platform::AudioSource* shootSoundsSource = nullptr;
        Platform::AudioSource* backgroundMusic = nullptr;
    };
    /// Editor references; the effect players are routed through the sound-effects group, the music
    /// through the music group.
    void SetParts(Parts parts);

    /// Injection method; everything given must outlive this component.
    void Construct(const AudioManagerSettings& settings, GameSettings& gameSettings);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &AudioManager::Construct); }

    bool IsMusicOn() const;
    bool IsSoundsOn() const;
    void ChangeMusicState();
    void ChangeSoundsState();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The music player's fade-in: whether it runs.
    bool IsFadingIn() const { return fading; }

private:
    void PlaySound(const PlaySoundEvent& e);
    void PlayShot(const ShootSoundEvent& e);
    void PlayZombie(const ZombieSoundEvent& e);
    void StartMusic(const BackgroundMusicEvent& e);
    void StopMusic(const StopBackgroundMusicEvent& e);
    void ApplySettings();
    void SetMusicVolume(float elapsedShare);

    Parts parts;
    const AudioManagerSettings* settings = nullptr;
    GameSettings* gameSettings = nullptr;
    // A generator of its own: which track plays must not shift the seeded run of the game itself.
    Platform::Random random;
    bool fading = false;
    float fadeElapsed = 0;
    std::array<Platform::Connection, 5> subscriptions;
};

} // namespace Veltmoor
