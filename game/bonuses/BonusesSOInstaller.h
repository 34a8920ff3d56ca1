#pragma once
// Binds the bonuses' settings assets, read from data/settings: BonusBoxSettings, BonusFactorySettings,
// TripleShotSettings,
// MissileStrikeSettings, BlizzardSettings and SmallCannonsSettings. Clips and pictures are found by name and
// must be registered before Install.
#include "game/bonuses/BlizzardSettings.h"
#include "game/bonuses/BonusBoxSettings.h"
#include "game/bonuses/BonusFactorySettings.h"
#include "game/bonuses/MissileStrikeSettings.h"
#include "game/bonuses/SmallCannonsSettings.h"
#include "game/bonuses/TripleShotSettings.h"
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"

#include <optional>

namespace Veltmoor
{

class BonusesSOInstaller final : public Installer
{
public:
    /// `clips`, `textures` and `layers` must outlive Install.
    BonusesSOInstaller(SettingsFolder folder, const Platform::ClipLibrary& clips,
                       const Platform::TextureStore& textures, const Platform::SortingLayerRegistry& layers)
        : folder(std::move(folder)), clips(clips), textures(textures), layers(layers)
    {
    }

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::ClipLibrary& clips;
    const Platform::TextureStore& textures;
    const Platform::SortingLayerRegistry& layers;
    std::optional<BonusBoxSettings> boxSettings;
    std::optional<BonusFactorySettings> factorySettings;
    std::optional<TripleShotSettings> tripleShotSettings;
    std::optional<MissileStrikeSettings> missileStrikeSettings;
    std::optional<BlizzardSettings> blizzardSettings;
    std::optional<SmallCannonsSettings> smallCannonsSettings;
};

} // namespace Veltmoor
