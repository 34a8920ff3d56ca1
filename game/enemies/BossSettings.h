#pragma once
// Tuning every boss kind shares: the fly-in, the shot and spawn delays, its shells, and the zombies it
// throws (their looks and size table).
#include "game/enemies/EnemySettings.h"

#include <string>
#include <vector>

namespace Veltmoor
{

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
    const ZombieTypesSettings* zombieTypeSettings = nullptr;
};

} // namespace Veltmoor
