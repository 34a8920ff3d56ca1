/*
 * Finds a kind's entry by linear search, appending one with count 0 when missing.
 */
#include "game/economy/boosters/BoostersData.h"

namespace Veltmoor
{

BoosterData& BoostersData::GetBoosterData(BonusType bonusType)
{
    for (BoosterData& data : boosters)
        if (data.BoosterType() == bonusType) return data;
    return boosters.emplace_back(bonusType, 0);
}

} // namespace Veltmoor
