#pragma once
// Settings asset of the wave: the looks a wave zombie is drawn from, the growing spawn delay, and the
// clips of the last zombie's arrival.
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

class ZombieAttackSettings
{
public:
    static constexpr const char* AssetName = "ZombieAttackSettings";

    /// Reads the asset; throws ConfigurationError naming the field that is missing, mistyped or empty, or a
    /// delay that is negative (or a start delay above the maximum).
    static ZombieAttackSettings Read(const SettingsReader& reader);

    /// The size table; nullptr until the settings installer binds it (SetZombieTypes).
    const ZombieTypesSettings* ZombieTypeSettings() const { return zombieTypeSettings; }
    /// Names of the zombie templates; each wave zombie takes one at random.
    const std::vector<std::string>& ZombieAssets() const { return zombieAssets; }
    /// Seconds before the first spawn, added after every spawn, and the most the delay grows to.
    float StartDelay() const { return startDelay; }
    float IncreaseDelay() const { return increaseDelay; }
    float MaxDelay() const { return maxDelay; }
    /// One is played when the last zombie of the wave is sent. Empty until the installer resolves them.
    const std::vector<const Platform::AudioClip*>& LastZombieClips() const { return lastZombieClips; }
    const std::vector<std::string>& LastZombieClipNames() const { return lastZombieClipNames; }

    /// Binds what the asset names; everything given must outlive these settings.
    void SetZombieTypes(const ZombieTypesSettings* types) { zombieTypeSettings = types; }
    void SetLastZombieClips(std::vector<const Platform::AudioClip*> clips)
    {
        lastZombieClips = std::move(clips);
    }
    void SetDelays(float start, float increase, float max)
    {
        startDelay = start;
        increaseDelay = increase;
        maxDelay = max;
    }
    void SetZombieAssets(std::vector<std::string> templates) { zombieAssets = std::move(templates); }

private:
    const ZombieTypesSettings* zombieTypeSettings = nullptr;
    std::vector<std::string> zombieAssets;
    float startDelay = 0.0f;
    float increaseDelay = 0.0f;
    float maxDelay = 0.0f;
    std::vector<const Platform::AudioClip*> lastZombieClips;
    std::vector<std::string> lastZombieClipNames;
};

} // namespace Veltmoor
