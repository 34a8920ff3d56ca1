#pragma once
// Binds the player's settings assets, read from data/settings/PlayerSettings.json,
// PlayerIdleTweenSettings.json, InvulnerabilitySettings.json and SecondTurretSettings.json.
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"
#include "game/player/InvulnerabilitySettings.h"
#include "game/player/PlayerIdleTweenSettings.h"
#include "game/player/PlayerSettings.h"
#include "game/player/SecondTurretSettings.h"

#include <optional>

namespace Veltmoor
{

class PlayerSOInstaller final : public Installer
{
public:
    /// Sorting layers are read by their names in `layers` (the render system's), which must be declared
    /// before Install and outlive it.
    PlayerSOInstaller(SettingsFolder folder, const Platform::SortingLayerRegistry& layers)
        : folder(std::move(folder)), layers(layers)
    {
    }

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::SortingLayerRegistry& layers;
    std::optional<PlayerSettings> playerSettings;
    std::optional<PlayerIdleTweenSettings> idleTweenSettings;
    std::optional<InvulnerabilitySettings> invulnerabilitySettings;
    std::optional<SecondTurretSettings> secondTurretSettings;
};

} // namespace Veltmoor
