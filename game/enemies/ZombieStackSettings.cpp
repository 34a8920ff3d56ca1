/*
 * Copies the asset's fields and checks the range of the vibration values. The achievement, the
 * clips and the size table are not resolved here; the Set methods bind them later.
 */
#include "game/enemies/ZombieStackSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

ZombieStackSettings ZombieStackSettings::Read(const SettingsReader& reader)
{
    ZombieStackSettings settings;
    settings.killZombieAchievementName = reader.GetString("killZombieAchievement");
    settings.boomParticles = reader.GetString("boomParticles");
    settings.forceDirectionAfterSplit = SettingsValues::GetVector3(reader, "forceDirectionAfterSplit").XY();
    settings.zombieClapClipNames = SettingsValues::GetNames(reader, "zombieClapClip");
    settings.zombieDeadNames = SettingsValues::GetNames(reader, "zombieDead");
    settings.duration = reader.GetInt("duration");
    settings.amplitude = reader.GetInt("amplitude");
    if (settings.duration < 0) reader.Fail("duration", "must not be negative");
    // Both ends are allowed, so 1 and 255 pass, while 0 fails even though a duration of 0 is
    // accepted.
    if (settings.amplitude < 1 || settings.amplitude > 255) reader.Fail("amplitude", "must lie in 1…255");
    return settings;
}

} // namespace Veltmoor
