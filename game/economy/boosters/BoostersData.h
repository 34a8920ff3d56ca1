#pragma once
// The saved boosters: one entry per kind, in order of first use. An entry appears the first time its kind
// is read or changed, so a fresh record is empty and every count reads 0.
#include "game/economy/boosters/BoosterData.h"

#include <cstdint>
#include <vector>

namespace Veltmoor
{

class BoostersData
{
public:
    /// The first entry of `bonusType`, appended with 0 when there is none. The reference lasts until the
    /// next entry is appended.
    BoosterData& GetBoosterData(BonusType bonusType);
    void AddBooster(BonusType bonusType, std::int64_t value) { GetBoosterData(bonusType).Add(value); }
    int GetBoosterCount(BonusType bonusType) { return GetBoosterData(bonusType).Count(); }

    const std::vector<BoosterData>& Boosters() const { return boosters; }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("Boosters", self.boosters);
    }

private:
    std::vector<BoosterData> boosters;
};

} // namespace Veltmoor
