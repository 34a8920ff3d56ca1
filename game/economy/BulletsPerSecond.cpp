/*
 * Supplies the fire rate from the balance rows, caching the last count so that repeated reads at
 * one level cost no text key or lookup.
 */
#include "game/economy/BulletsPerSecond.h"

#include "game/balance/ProviderController.h"
#include "game/economy/UpgradesSettings.h"

#include <string>

namespace Veltmoor
{

BulletsPerSecond::BulletsPerSecond(Upgrades& upgrades, const UpgradesSettings& settings,
                                   const ProviderController& providers)
    : BulletsPerSecond(upgrades, settings, providers.BulletsPerSecondProvider())
{
}

BulletsPerSecond::BulletsPerSecond(Upgrades& upgrades, const UpgradesSettings& settings,
                                   const BulletsPerSecondProvider& rows)
    : Upgrade(upgrades, settings.bulletsPerSecondSettings), rows(rows)
{
}

int BulletsPerSecond::Count()
{
    const int level = Level();
    if (level == lastLevel) return lastCount;
    // Stored before the lookup, so a level without a row is searched once only. If level 4 gave 12
    // and level 5 has no row, 12 is returned until the level changes again.
    lastLevel = level;
    if (const RemoteBulletPerSecondSettings* row = rows.GetRemoteSettings(std::to_string(level)))
        lastCount = row->Count();
    return lastCount;
}

int BulletsPerSecond::GetValue()
{
    return Count();
}

const RemoteUpgradeSettings* BulletsPerSecond::Row(int level) const
{
    return rows.GetRemoteSettings(std::to_string(level));
}

} // namespace Veltmoor
