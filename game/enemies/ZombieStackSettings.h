#pragma once
// Settings asset of the zombie stacks: the size table of split children, what a death sets off (the
// achievement step, the clips, the vibration), the launch of split children and the explosion placed on
// each zombie of a stack cleared with effect.
#include "platform/core/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Veltmoor
{

namespace Achievements
{
class Achievement;
}
namespace Platform
{
class AudioClip;
}

class SettingsReader;
class ZombieTypesSettings;

class ZombieStackSettings
{
public:
    static constexpr const char* AssetName = "ZombieStackSettings";

    /// Reads the asset; throws ConfigurationError naming the field that is missing, mistyped or empty.
    static ZombieStackSettings Read(const SettingsReader& reader);

    /// The size table; nullptr until the settings installer binds it (SetZombieTypes).
    const ZombieTypesSettings* ZombieTypes() const { return zombieTypesSettings; }
    /// Counted once per zombie death; nullptr until the achievements are bound.
    const Achievements::Achievement* KillZombieAchievement() const { return killZombieAchievement; }
    const std::string& KillZombieAchievementName() const { return killZombieAchievementName; }
    /// Name of the explosion template placed on each zombie of a stack cleared with effect.
    const std::string& BoomParticles() const { return boomParticles; }
    /// Launch velocity of split children (m/s); x is mirrored for every second child.
    Platform::Vector2 ForceDirectionAfterSplit() const { return forceDirectionAfterSplit; }
    /// One of each list is played on every death. Empty until the installer resolves the names.
    const std::vector<const Platform::AudioClip*>& ZombieClapClip() const { return zombieClapClip; }
    const std::vector<const Platform::AudioClip*>& ZombieDead() const { return zombieDead; }
    const std::vector<std::string>& ZombieClapClipNames() const { return zombieClapClipNames; }
    const std::vector<std::string>& ZombieDeadNames() const { return zombieDeadNames; }
    /// Vibration of a death: milliseconds and amplitude (1..255).
    std::int64_t Duration() const { return duration; }
    int Amplitude() const { return amplitude; }

    /// Binds what the asset names; everything given must outlive these settings.
    void SetZombieTypes(const ZombieTypesSettings* types) { zombieTypesSettings = types; }
    void SetKillZombieAchievement(const Achievements::Achievement* achievement)
    {
        killZombieAchievement = achievement;
    }
    void SetClips(std::vector<const Platform::AudioClip*> clap, std::vector<const Platform::AudioClip*> dead)
    {
        zombieClapClip = std::move(clap);
        zombieDead = std::move(dead);
    }
    void SetForceDirectionAfterSplit(Platform::Vector2 force) { forceDirectionAfterSplit = force; }

private:
    const ZombieTypesSettings* zombieTypesSettings = nullptr;
    const Achievements::Achievement* killZombieAchievement = nullptr;
    std::string killZombieAchievementName;
    std::string boomParticles;
    Platform::Vector2 forceDirectionAfterSplit;
    std::vector<const Platform::AudioClip*> zombieClapClip;
    std::vector<const Platform::AudioClip*> zombieDead;
    std::vector<std::string> zombieClapClipNames;
    std::vector<std::string> zombieDeadNames;
    std::int64_t duration = 0;
    int amplitude = 0;
};

} // namespace Veltmoor
