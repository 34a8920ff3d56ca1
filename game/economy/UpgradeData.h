#pragma once
// One track's saved level, 1 or more.
#include "game/economy/UpgradeType.h"
#include "game/foundation/RecordReader.h"

#include <algorithm>
#include <limits>

namespace Veltmoor
{

class UpgradeData
{
public:
    static constexpr int MinLevel = 1;

    /// A saved level below 1 (a damaged file) reads as 1.
    UpgradeData(::Veltmoor::UpgradeType upgradeType, int lvl)
        : upgradeType(upgradeType), lvl(std::max(MinLevel, lvl))
    {
    }
    /// Built from a saved entry: its "UpgradeType" and "Lvl" members.
    static UpgradeData Construct(const RecordParameters& parameters)
    {
        return UpgradeData(parameters.Get<::Veltmoor::UpgradeType>("upgradeType"),
                           parameters.Get<int>("lvl"));
    }

    ::Veltmoor::UpgradeType UpgradeType() const { return upgradeType; }
    int Lvl() const { return lvl; }

    /// One level up; stops at the largest int rather than wrapping round.
    void Upgrade()
    {
        if (lvl < std::numeric_limits<int>::max()) ++lvl;
    }
    /// Pulls the level back into 1…`maxLevel` (rows removed by an update); nothing when `maxLevel` < 1.
    void ClampTo(int maxLevel)
    {
        if (maxLevel >= MinLevel) lvl = std::clamp(lvl, MinLevel, maxLevel);
    }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("UpgradeType", self.upgradeType);
        archive.Member("Lvl", self.lvl);
    }

private:
    ::Veltmoor::UpgradeType upgradeType;
    int lvl;
};

} // namespace Veltmoor
