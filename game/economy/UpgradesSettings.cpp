/*
 * Reads the save settings and the four track objects, and picks a track's settings by type. Each
 * track object states its own type, which is compared with the field it was found under, so
 * swapped objects are caught at reading.
 */
#include "game/economy/UpgradesSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

namespace
{
UpgradeSettings ReadTrack(const SettingsReader& reader, const char* field, UpgradeType expected)
{
    const SettingsReader track = reader.Child(field);
    UpgradeSettings settings = UpgradeSettings::Read(track);
    // The failure is reported through the child reader, at the track's own object. A 2 under
    // firepowerSettings gives "is 2 (GoldDrop), but this is the Firepower track (1)".
    if (settings.upgradeType != expected)
        track.Fail("upgradeType", "is " + std::to_string(static_cast<int>(settings.upgradeType)) + " (" +
                                      NameOf(settings.upgradeType) + "), but this is the " +
                                      NameOf(expected) + " track (" +
                                      std::to_string(static_cast<int>(expected)) + ")");
    return settings;
}
} // namespace

UpgradesSettings UpgradesSettings::Read(const SettingsReader& reader)
{
    UpgradesSettings settings;
    settings.saveLoadSettings = reader.GetSaveLoadSettings("saveLoadSettings");
    settings.bulletsPerSecondSettings =
        ReadTrack(reader, "bulletsPerSecondSettings", UpgradeType::BulletsPerSecond);
    settings.firepowerSettings = ReadTrack(reader, "firepowerSettings", UpgradeType::Firepower);
    settings.goldDropSettings = ReadTrack(reader, "goldDropSettings", UpgradeType::GoldDrop);
    settings.offlineRevenueSettings =
        ReadTrack(reader, "offlineRevenueSettings", UpgradeType::OfflineRevenue);
    return settings;
}

// Returns a reference into this object, valid only as long as it lives. A value outside the enum
// ends at the offline revenue settings.
const UpgradeSettings& UpgradesSettings::Of(UpgradeType type) const
{
    switch (type)
    {
    case UpgradeType::BulletsPerSecond:
        return bulletsPerSecondSettings;
    case UpgradeType::Firepower:
        return firepowerSettings;
    case UpgradeType::GoldDrop:
        return goldDropSettings;
    case UpgradeType::OfflineRevenue:
        break;
    }
    return offlineRevenueSettings;
}

} // namespace Veltmoor
