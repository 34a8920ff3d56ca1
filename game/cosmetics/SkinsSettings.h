#pragma once
// Settings asset of the skins (data/settings/SkinsSettings.json): the save file, every skin by type with
// the defaults each player owns, and the turret template of each turret skin.
#include "game/cosmetics/BackgroundSkinsHolder.h"
#include "game/cosmetics/PlayerSkinSettings.h"
#include "game/cosmetics/PurchasedSkinsHolder.h"
#include "game/foundation/SaveLoadSettings.h"

#include <string_view>
#include <vector>

namespace Veltmoor::Skin
{

class SkinsSettings
{
public:
    static constexpr const char* AssetName = "SkinsSettings";

    /// Reads the asset. A default id that no skin of its type has, two skins of one id in a type, or a
    /// turret skin without a template is a ConfigurationError naming the field.
    static SkinsSettings Read(const SettingsReader& reader);
    /// Finds every picture and achievement the asset names; an unknown one is a ConfigurationError.
    void Bind(const Platform::TextureStore& textures, const Achievements::AchievementsSettings& achievements);

    const ::Veltmoor::SaveLoadSettings& SaveLoadSettings() const { return saveLoadSettings; }
    const BackgroundSkinsHolder& Backgrounds() const { return backgrounds; }
    /// The shop holder of a turret, shell or companion-turret type; nullptr for backgrounds.
    const PurchasedSkinsHolder* Purchased(SkinType type) const;
    /// The skin of that type and id, or nullptr.
    const SkinSettings* GetSkin(SkinType type, std::string_view id) const;
    const std::vector<std::string>& GetDefaultIds(SkinType type) const;
    /// The turret template of a turret skin, or nullptr.
    const PlayerSkinSettings* GetPlayerSkin(std::string_view id) const;

    /// For tests and tools.
    SkinsSettings(::Veltmoor::SaveLoadSettings saveLoadSettings, BackgroundSkinsHolder backgrounds,
                  PurchasedSkinsHolder turrets, PurchasedSkinsHolder shells,
                  PurchasedSkinsHolder secondTurrets, std::vector<PlayerSkinSettings> playerSkins);

private:
    ::Veltmoor::SaveLoadSettings saveLoadSettings;
    BackgroundSkinsHolder backgrounds;
    PurchasedSkinsHolder turrets, shells, secondTurrets;
    std::vector<PlayerSkinSettings> playerSkins;
    std::string backgroundAchievement;
};

} // namespace Veltmoor::Skin
