#include "game/enemies/ZombieAttackSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

ZombieAttackSettings ZombieAttackSettings::Read(const SettingsReader& reader)
{
    ZombieAttackSettings settings;
    settings.zombieAssets = SettingsValues::GetNames(reader, "zombieAssets");
    settings.startDelay = reader.GetFloat("startDelay");
    settings.increaseDelay = reader.GetFloat("increaseDelay");
    settings.maxDelay = reader.GetFloat("maxDelay");
    settings.lastZombieClipNames = SettingsValues::GetNames(reader, "lastZombieClips");
    // Negative delays would spawn the whole wave in one frame; a start above the cap never happens in a
    // tuned asset and would be clamped away after the first spawn anyway.
    if (settings.startDelay < 0) reader.Fail("startDelay", "must not be negative");
    if (settings.increaseDelay < 0) reader.Fail("increaseDelay", "must not be negative");
    if (settings.maxDelay < settings.startDelay) reader.Fail("maxDelay", "must be at least startDelay");
    return settings;
}

} // namespace Veltmoor
