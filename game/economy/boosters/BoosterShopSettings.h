#pragma once
// Settings asset of the booster shop: for each booster kind its window's texts and the packs it offers
// (named by pack id; the packs themselves are defined with the shop's others, where the pack worksheet
// refreshes them), and the sound of a purchase.
#include "game/balance/PackId.h"
#include "game/foundation/BonusType.h"

#include <array>
#include <string>
#include <vector>

namespace Veltmoor
{

class SettingsReader;

namespace Platform
{
class AudioClip;
class ClipLibrary;
} // namespace Platform

class BoosterShopSettings
{
public:
    static constexpr const char* AssetName = "BoosterShopSettings";

    struct BoosterShopData
    {
        BonusType boosterType = BonusType::TripleShot;
        std::string headerId;      // localisation key of the window's title
        std::string descriptionId; // localisation key of the line under it
        std::vector<PackId> packs; // in the order of the window's tiles
    };

    /// The kinds that have a button on the main screen, each of which needs an entry.
    static constexpr std::array<BonusType, 3> BoosterKinds{BonusType::TripleShot, BonusType::SmallCannon,
                                                           BonusType::SecondTurret};

    /// Reads the asset; throws ConfigurationError naming the field that is missing or wrong, a kind given
    /// twice or a booster kind left out.
    static BoosterShopSettings Read(const SettingsReader& reader);
    /// Finds the named clip; throws ConfigurationError naming an unknown one.
    void Bind(const Platform::ClipLibrary& clips);

    /// The first entry of `boosterType`, or nullptr when it has none.
    const BoosterShopData* GetBoosterShopData(BonusType boosterType) const;
    const std::vector<BoosterShopData>& Data() const { return boosterShopData; }
    const Platform::AudioClip* BuyBoosterClip() const { return buyBoosterClip; }

private:
    std::vector<BoosterShopData> boosterShopData;
    std::string buyBoosterClipName;
    const Platform::AudioClip* buyBoosterClip = nullptr;
};

} // namespace Veltmoor
