#pragma once
// Settings asset of the upgrades: the save file of the levels and the four tracks' settings.
#include "game/economy/UpgradeSettings.h"
#include "game/foundation/SaveLoadSettings.h"

namespace Veltmoor
{

class UpgradesSettings
{
public:
    static constexpr const char* AssetName = "UpgradesSettings";

    /// Reads the asset; throws ConfigurationError naming the field that is missing or mistyped, or a
    /// track object whose upgradeType is not the track it stands for.
    static UpgradesSettings Read(const SettingsReader& reader);

    /// The settings of `type`'s track.
    const UpgradeSettings& Of(UpgradeType type) const;

    SaveLoadSettings saveLoadSettings;
    UpgradeSettings bulletsPerSecondSettings;
    UpgradeSettings firepowerSettings;
    UpgradeSettings goldDropSettings;
    UpgradeSettings offlineRevenueSettings;
};

} // namespace Veltmoor
