#pragma once
// Which skins the player owns, has seen and wears, per type. Loads its record at construction, completes
// it with the defaults and saves it at once; saves again after every change.
#include "game/cosmetics/SkinDataPack.h"
#include "game/cosmetics/SkinsData.h"
#include "platform/core/Event.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Veltmoor
{
namespace Platform
{
class DataFolder;
}
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class PlayerSkinSettings;
class SkinSettings;
class SkinsSettings;

class Skins
{
public:
    using Dependencies = std::tuple<const SkinsSettings&, Platform::DataFolder&>;

    /// Both must outlive this service.
    Skins(const SkinsSettings& settings, Platform::DataFolder& folder);

    /// Owns the skin as a new one and saves; false (nothing saved) when it was owned already.
    bool AddSkin(const SkinDataPack& pack);
    /// Adds each, saves, and raises OnSkinsChanged.
    void AddSkins(const std::vector<SkinDataPack>& packs);
    /// Makes an owned skin current (and seen) and saves; a skin not owned is ignored.
    void ChangeCurrentSkin(SkinType type, std::string_view id);

    /// The current skin; when its id is no longer owned or no longer exists, the type's first default
    /// becomes current (and is saved).
    const SkinSettings* GetCurrentSkin(SkinType type);
    /// The turret template of the current turret skin, with the same fallback.
    const PlayerSkinSettings* GetCurrentPlayerSkinSettings();
    const PlayerSkinSettings* GetPlayerSkinSettings(std::string_view id) const;

    const SkinInfo* GetSkinInfo(SkinType type, std::string_view id) const;
    int GetSkinsCount(SkinType type) const;
    bool IsSkinExist(SkinType type, std::string_view id) const { return GetSkinInfo(type, id) != nullptr; }
    bool HasNotUsedSkins(SkinType type) const;

    const SkinsData& Data() const { return data; }
    const SkinsSettings& Settings() const { return settings; }
    Platform::Event<>& OnSkinsChanged() { return onSkinsChanged; }

private:
    void Save();
    const std::string& CurrentIdWithFallback(SkinType type);

    const SkinsSettings& settings;
    Platform::DataFolder& folder;
    SkinsData data;
    Platform::Event<> onSkinsChanged;
};

} // namespace Veltmoor::Skin
