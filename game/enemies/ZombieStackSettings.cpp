#include "game/enemies/ZombieStackSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

ZombieStackSettings ZombieStackSettings::Read(const SettingsReader& reader)
{
    ZombieStackSettings settings;
    settings.killZombieAchievementName = reader.GetString("killZombieAchievement");
    settings.boomParticles = reader.GetString("boomParticles");
    const SettingsReader force = reader.Child("forceDirectionAfterSplit");
    settings.forceDirectionAfterSplit = {force.GetFloat("x"), force.GetFloat("y")};
    settings.zombieClapClipNames = reader.GetStrings("zombieClapClip");
    settings.zombieDeadNames = reader.GetStrings("zombieDead");
    settings.duration = reader.GetInt("duration");
    settings.amplitude = reader.GetInt("amplitude");
    if (settings.duration < 0) reader.Fail("duration", "must not be negative");
    if (settings.amplitude < 1 || settings.amplitude > 255) reader.Fail("amplitude", "must lie in 1…255");
    return settings;
}

} // namespace Veltmoor
