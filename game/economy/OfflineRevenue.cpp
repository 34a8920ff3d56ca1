/*
 * Ties the offline-revenue track to the gold table, whose rows are keyed by the level as decimal
 * text, so level 3 looks up "3".
 */
#include "game/economy/OfflineRevenue.h"

#include "game/balance/ProviderController.h"
#include "game/economy/UpgradesSettings.h"

#include <string>

namespace Veltmoor
{

OfflineRevenue::OfflineRevenue(Upgrades& upgrades, const UpgradesSettings& settings,
                               const ProviderController& providers)
    : OfflineRevenue(upgrades, settings, providers.GoldProvider())
{
}

OfflineRevenue::OfflineRevenue(Upgrades& upgrades, const UpgradesSettings& settings, const GoldProvider& rows)
    : Upgrade(upgrades, settings.offlineRevenueSettings), rows(rows)
{
}

const RemoteGoldSettings* OfflineRevenue::CurrentRow()
{
    return rows.GetRemoteSettings(std::to_string(Level()));
}

// Computed from the level alone, without reading the row: level 4 shows 130.
int OfflineRevenue::GetValue()
{
    return PercentOf(Level());
}

// Same lookup as CurrentRow, typed for the base class, which reads the price from it.
const RemoteUpgradeSettings* OfflineRevenue::Row(int level) const
{
    return rows.GetRemoteSettings(std::to_string(level));
}

} // namespace Veltmoor
