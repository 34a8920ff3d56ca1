#pragma once
// Every skin of one type, and the ones every player owns from the start.
#include "game/cosmetics/SkinType.h"

#include <string>
#include <string_view>
#include <vector>

namespace Veltmoor::Skin
{

template <typename TSettings> class SkinsHolder
{
public:
    ::Veltmoor::Skin::SkinType SkinType() const { return skinType; }
    /// The default skins' ids, in order.
    const std::vector<std::string>& DefaultId() const { return defaultId; }
    const std::vector<TSettings>& Skins() const { return skinSettings; }
    /// The first skin with that id, or nullptr.
    const TSettings* GetSkin(std::string_view id) const
    {
        for (const TSettings& skin : skinSettings)
            if (skin.Id() == id) return &skin;
        return nullptr;
    }

    /// For tests and tools.
    void Set(::Veltmoor::Skin::SkinType type, std::vector<std::string> defaults, std::vector<TSettings> skins)
    {
        skinType = type;
        defaultId = std::move(defaults);
        skinSettings = std::move(skins);
    }

private:
    ::Veltmoor::Skin::SkinType skinType = ::Veltmoor::Skin::SkinType::Turret;
    std::vector<std::string> defaultId;
    std::vector<TSettings> skinSettings;
};

} // namespace Veltmoor::Skin
