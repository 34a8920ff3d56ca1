#pragma once
// The saved upgrade levels: one entry per track, in order of first use. An entry appears the first time
// its track is read or bought, so a fresh record is empty and every track is at level 1.
#include "game/economy/UpgradeData.h"

#include <vector>

namespace Veltmoor
{

class UpgradesData
{
public:
    /// The first entry of `type`, appended at level 1 when there is none. The reference lasts until the
    /// next entry is appended.
    UpgradeData& GetUpgradeData(UpgradeType type);
    void Upgrade(UpgradeType type) { GetUpgradeData(type).Upgrade(); }
    int GetUpgradeLevel(UpgradeType type) { return GetUpgradeData(type).Lvl(); }

    const std::vector<UpgradeData>& Upgrades() const { return upgrades; }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("Upgrades", self.upgrades);
    }

private:
    std::vector<UpgradeData> upgrades;
};

} // namespace Veltmoor
