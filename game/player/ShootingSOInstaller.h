#pragma once
// Binds the shooting's settings assets (data/settings/PlayerShellSettings.json, LaserGunSettings.json)
// and the factory of player shells from the template the shell settings name.
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"
#include "game/player/LaserGunSettings.h"
#include "game/player/PlayerShellSettings.h"

#include <optional>

namespace Veltmoor
{

class ShootingSOInstaller final : public Installer
{
public:
    /// `textures` and `clips` (the render and audio systems') hold what the assets name; both must outlive
    /// Install.
    ShootingSOInstaller(SettingsFolder folder, const Platform::TextureStore& textures,
                        const Platform::ClipLibrary& clips)
        : folder(std::move(folder)), textures(textures), clips(clips)
    {
    }

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::TextureStore& textures;
    const Platform::ClipLibrary& clips;
    std::optional<PlayerShellSettings> shells;
    std::optional<LaserGunSettings> laser;
};

} // namespace Veltmoor
