#pragma once
// Binds the skins' settings asset (data/settings/SkinsSettings.json), its pictures found among the
// painted textures and its achievements among those the achievements' installer read.
#include "game/cosmetics/SkinsSettings.h"
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"

#include <optional>

namespace Veltmoor::Achievements
{
class AchievementsSOInstaller;
}

namespace Veltmoor::Skin
{

class SkinsSOInstaller final : public Installer
{
public:
    /// The textures and the achievements' installer (run before this one) must outlive the container.
    SkinsSOInstaller(SettingsFolder folder, const Platform::TextureStore& textures,
                     const Achievements::AchievementsSOInstaller& achievements)
        : folder(std::move(folder)), textures(textures), achievements(achievements)
    {
    }

    /// Throws ConfigurationError naming the file and the field when the asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::TextureStore& textures;
    const Achievements::AchievementsSOInstaller& achievements;
    std::optional<SkinsSettings> skins;
};

} // namespace Veltmoor::Skin
