/*
 * Offers firepower in two forms: Damage passes on the figure held by the upgrades, while GetValue
 * turns the track's level into a percentage.
 */
#include "game/economy/Firepower.h"

#include "game/balance/ProviderController.h"
#include "game/economy/Upgrades.h"
#include "game/economy/UpgradesSettings.h"

#include <string>

namespace Veltmoor
{

Firepower::Firepower(Upgrades& upgrades, const UpgradesSettings& settings,
                     const ProviderController& providers)
    : Firepower(upgrades, settings, providers.FirepowerProvider())
{
}

Firepower::Firepower(Upgrades& upgrades, const UpgradesSettings& settings, const FirepowerProvider& rows)
    : Upgrade(upgrades, settings.firepowerSettings), rows(rows)
{
}

int Firepower::Damage() const
{
    return upgrades.Firepower();
}

int Firepower::GetValue()
{
    return PercentOf(Level());
}

const RemoteUpgradeSettings* Firepower::Row(int level) const
{
    // Rows are keyed by the level as decimal text, so level 7 is looked up under "7".
    return rows.GetRemoteSettings(std::to_string(level));
}

} // namespace Veltmoor
