/*
 * Turns one track's settings object into an UpgradeSettings, field by field, leaving every check
 * to the reader.
 */
#include "game/economy/UpgradeSettings.h"

#include "game/economy/SettingsColor.h"
#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

UpgradeSettings UpgradeSettings::Read(const SettingsReader& reader)
{
    UpgradeSettings settings;
    // The two bounds are the first and last track, so the accepted numbers are 0 to 3.
    settings.upgradeType =
        reader.GetEnum("upgradeType", UpgradeType::BulletsPerSecond, UpgradeType::OfflineRevenue);
    settings.id = reader.GetString("id");
    settings.prefix = reader.GetString("prefix");
    settings.mainColor = ReadColor(reader, "mainColor");
    settings.disabledSelectButtonColor = ReadColor(reader, "disabledSelectButtonColor");
    return settings;
}

} // namespace Veltmoor
