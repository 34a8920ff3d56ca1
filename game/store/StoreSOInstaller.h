#pragma once
// Binds the store's settings assets, read from data/settings/: the packs, the customer's tuning and the
// roulette's.
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"
#include "game/store/CustomerSettings.h"
#include "game/store/PacksSettings.h"
#include "game/store/RouletteSettings.h"

#include <optional>

namespace Veltmoor
{

namespace Platform
{
class ClipLibrary;
}

class StoreSOInstaller final : public Installer
{
public:
    /// The clips must outlive the container.
    StoreSOInstaller(SettingsFolder folder, const Platform::ClipLibrary& clips)
        : folder(std::move(folder)), clips(clips)
    {
    }

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::ClipLibrary& clips;
    std::optional<PacksSettings> packs;
    std::optional<CustomerSettings> customer;
    std::optional<RouletteSettings> roulette;
};

} // namespace Veltmoor
