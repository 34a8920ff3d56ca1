#pragma once
// One gold-drop (or offline-revenue) upgrade level: coin denominations, coins per zombie, drop chance,
// bonus gold and offline revenue.
#include "game/balance/GoldType.h"
#include "game/balance/RemoteUpgradeSettings.h"

#include <vector>

namespace Veltmoor
{

class RemoteGoldSettings : public RemoteUpgradeSettings
{
public:
    class GoldSettings
    {
    public:
        GoldSettings() = default;
        GoldSettings(::Veltmoor::GoldType goldType, int dropPercentChance)
            : goldType(goldType), dropPercentChance(dropPercentChance)
        {
        }

        ::Veltmoor::GoldType GoldType() const { return goldType; }
        /// Percent chance of this denomination.
        int DropPercentChance() const { return dropPercentChance; }

    private:
        ::Veltmoor::GoldType goldType = ::Veltmoor::GoldType::one;
        int dropPercentChance = 0;
    };

    RemoteGoldSettings() = default;
    /// Copies `goldSettings`, so later changes to the caller's list do not reach the row.
    RemoteGoldSettings(std::string id, int price, int goldCountPerZombie, int dropChance, int bonusGold,
                       float offlineRevenue, std::vector<GoldSettings> goldSettings)
        : RemoteUpgradeSettings(std::move(id), price), goldSettings(std::move(goldSettings)),
          goldCountPerZombie(goldCountPerZombie), dropChance(dropChance), bonusGold(bonusGold),
          offlineRevenue(offlineRevenue)
    {
    }

    const std::vector<GoldSettings>& GoldsSettings() const { return goldSettings; }
    int GoldCountPerZombie() const { return goldCountPerZombie; }
    /// Percent chance (0 to 100) that a small zombie's death drops gold.
    int DropChance() const { return dropChance; }
    int BonusGold() const { return bonusGold; }
    float OfflineRevenue() const { return offlineRevenue; }

private:
    std::vector<GoldSettings> goldSettings;
    int goldCountPerZombie = 0;
    int dropChance = 0;
    int bonusGold = 0;
    float offlineRevenue = 0.0f;
};

} // namespace Veltmoor
