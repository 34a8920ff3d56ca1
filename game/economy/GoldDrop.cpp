/*
 * Looks up the row for the track's current level in the gold table, where the key is the level in
 * decimal text: level 3 reads row "3". CurrentRow serves the gold account, Row the shared upgrade
 * logic, and both give whatever the provider returns.
 */
#include "game/economy/GoldDrop.h"

#include "game/balance/ProviderController.h"
#include "game/economy/UpgradesSettings.h"

#include <string>

namespace Veltmoor
{

GoldDrop::GoldDrop(Upgrades& upgrades, const UpgradesSettings& settings, const ProviderController& providers)
    : GoldDrop(upgrades, settings, providers.GoldProvider())
{
}

GoldDrop::GoldDrop(Upgrades& upgrades, const UpgradesSettings& settings, const GoldProvider& rows)
    : Upgrade(upgrades, settings.goldDropSettings), rows(rows)
{
}

const RemoteGoldSettings* GoldDrop::CurrentRow()
{
    return rows.GetRemoteSettings(std::to_string(Level()));
}

int GoldDrop::GetValue()
{
    return PercentOf(Level());
}

const RemoteUpgradeSettings* GoldDrop::Row(int level) const
{
    return rows.GetRemoteSettings(std::to_string(level));
}

} // namespace Veltmoor
