#pragma once
// Binds the economy's settings assets, read from data/settings/: the purse's save file, the upgrades'
// save file and tracks, and the upgrade panel's tuning.
#include "game/economy/CurrenciesVaultSettings.h"
#include "game/economy/UpgradesSettings.h"
#include "game/economy/UpgradesViewSettings.h"
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"

#include <optional>

namespace Veltmoor
{

class EconomySOInstaller final : public Installer
{
public:
    explicit EconomySOInstaller(SettingsFolder folder) : folder(std::move(folder)) {}

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    std::optional<CurrenciesVaultSettings> vaultSettings;
    std::optional<UpgradesSettings> upgradesSettings;
    std::optional<UpgradesViewSettings> viewSettings;
};

} // namespace Veltmoor
