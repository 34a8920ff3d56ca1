/*
 * Finds a track's entry by linear search, so the first of any duplicates wins.
 */
#include "game/economy/UpgradesData.h"

namespace Veltmoor
{

UpgradeData& UpgradesData::GetUpgradeData(UpgradeType type)
{
    for (UpgradeData& data : upgrades)
        if (data.UpgradeType() == type) return data;
    return upgrades.emplace_back(type, UpgradeData::MinLevel);
}

} // namespace Veltmoor
