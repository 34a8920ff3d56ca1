#pragma once
// Binds the boosters' settings assets (data/settings/BoostersSettings.json and BoosterShopSettings.json),
// with the shop's purchase sound looked up.
#include "game/economy/boosters/BoosterShopSettings.h"
#include "game/economy/boosters/BoostersSettings.h"
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"

#include <optional>

namespace Veltmoor
{

namespace Platform
{
class ClipLibrary;
}

class BoostersSOInstaller final : public Installer
{
public:
    /// The clips must outlive the container.
    BoostersSOInstaller(SettingsFolder folder, const Platform::ClipLibrary& clips)
        : folder(std::move(folder)), clips(clips)
    {
    }

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::ClipLibrary& clips;
    std::optional<BoostersSettings> boosters;
    std::optional<BoosterShopSettings> shop;
};

} // namespace Veltmoor
