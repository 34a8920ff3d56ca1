#pragma once
// Tuning every boss kind shares: the fly-in, the shot and spawn delays, its shells, and the zombies it
// throws (their looks and size table).
#include "game/enemies/EnemySettings.h"

#include <string>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
}

class SettingsReader;
class ZombieTypesSettings;

class BossSettings : public EnemySettings
{
public:
    /// Seconds the fly-in lasts, and the wait before it.
    float ShowTime() const { return showTime; }
    float DelayBeforeShow() const { return delayBeforeShow; }
    /// Seconds between shots (first and third kinds) or between shot volleys (second kind).
    float ShootDelay() const { return shootDelay; }
    /// Seconds between zombies (first kind) or between zombie volleys (second kind).
    float SpawnZombieDelay() const { return spawnZombieDelay; }
    /// The template boss shells are made from, and their speed in world units per second.
    const std::string& ShellAsset() const { return shellAsset; }
    float ShellSpeed() const { return shellSpeed; }
    /// Names of the zombie templates a thrown zombie is copied from (one at random).
    const std::vector<std::string>& ZombieAssets() const { return zombieAssets; }
    /// The template placed where the boss bursts when it dies, at its centre and at each throw point.
    const std::string& DeathEffect() const { return deathEffect; }
    /// Clip names: the roar of the fly-in, a shell leaving, the death.
    const std::string& ShowClipName() const { return showClipName; }
    const std::string& ShootClipName() const { return shootClipName; }
    const std::string& DeathClipName() const { return deathClipName; }
    /// The clips; null until the settings installer resolves them (and in tests, which play nothing).
    const Platform::AudioClip* ShowClip() const { return showClip; }
    const Platform::AudioClip* ShootClip() const { return shootClip; }
    const Platform::AudioClip* DeathClip() const { return deathClip; }
    void SetClips(const Platform::AudioClip* show, const Platform::AudioClip* shoot,
                  const Platform::AudioClip* death)
    {
        showClip = show;
        shootClip = shoot;
        deathClip = death;
    }
    /// The size table; nullptr until the settings installer binds it.
    const ZombieTypesSettings* ZombieTypeSettings() const { return zombieTypeSettings; }
    void SetZombieTypes(const ZombieTypesSettings* types) { zombieTypeSettings = types; }

    /// For tests: the values without an asset.
    void SetTimes(float showTime, float delayBeforeShow, float shootDelay, float spawnZombieDelay);
    void SetShell(std::string asset, float speed);
    void SetZombieAssets(std::vector<std::string> assets) { zombieAssets = std::move(assets); }
    void SetEnemy(const EnemySettings& enemy) { static_cast<EnemySettings&>(*this) = enemy; }

protected:
    /// Reads the shared fields; throws ConfigurationError naming one that is missing, negative or empty.
    void ReadBoss(const SettingsReader& reader);

private:
    float showTime = 0.0f;
    float delayBeforeShow = 0.0f;
    float shootDelay = 1.0f;
    float spawnZombieDelay = 1.0f;
    std::string shellAsset;
    float shellSpeed = 1.0f;
    std::vector<std::string> zombieAssets;
    std::string deathEffect;
    std::string showClipName, shootClipName, deathClipName;
    const Platform::AudioClip* showClip = nullptr;
    const Platform::AudioClip* shootClip = nullptr;
    const Platform::AudioClip* deathClip = nullptr;
    const ZombieTypesSettings* zombieTypeSettings = nullptr;
};

} // namespace Veltmoor
