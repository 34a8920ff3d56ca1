/*
 * Shared arithmetic and price caching for the upgrade tracks, with levels read from Upgrades and
 * rows from the derived class.
 */
#include "game/economy/Upgrade.h"

#include "game/balance/RemoteUpgradeSettings.h"
#include "game/economy/Upgrades.h"

#include <cstdint>
#include <limits>

namespace Veltmoor
{

int Upgrade::Level()
{
    return upgrades.GetUpgradeLvl(Type());
}

int Upgrade::GetPrice()
{
    const int level = Level();
    if (level == lastLevel) return lastPrice;
    lastLevel = level;
    if (const RemoteUpgradeSettings* row = Row(level)) lastPrice = row->Price();
    return lastPrice;
}

bool Upgrade::IsMax()
{
    return upgrades.IsMax(Type());
}

// Cannot move into the base constructor, because GetPrice calls Row, which is pure virtual there.
void Upgrade::Initialize()
{
    lastPrice = GetPrice();
    lastLevel = Level();
}

int Upgrade::PercentOf(int level)
{
    if (level < 1) return MinPercent;
    // Level 3 gives 100 + 10 × 2 = 120. The 64-bit product keeps huge levels from overflowing
    // before the cap.
    const std::int64_t percent = MinPercent + std::int64_t{MinDifferencePercent} * (level - 1);
    return percent > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                     : static_cast<int>(percent);
}

} // namespace Veltmoor
