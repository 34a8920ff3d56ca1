#pragma once
// The fire-rate track: shells per second at its level, which the turret's gun reads.
#include "game/balance/BulletsPerSecondProvider.h"
#include "game/economy/Upgrade.h"

#include <tuple>

namespace Veltmoor
{

class ProviderController;
class UpgradesSettings;

class BulletsPerSecond final : public Upgrade
{
public:
    using Dependencies = std::tuple<Upgrades&, const UpgradesSettings&, const ProviderController&>;

    /// All references must outlive the track.
    BulletsPerSecond(Upgrades& upgrades, const UpgradesSettings& settings,
                     const ProviderController& providers);
    /// The same with the rows given directly.
    BulletsPerSecond(Upgrades& upgrades, const UpgradesSettings& settings,
                     const BulletsPerSecondProvider& rows);

    /// Shells per second at the current level, for the gun. Without a row for the level the previous
    /// count stays (0 before any was found).
    int Count();
    int GetValue() override;

protected:
    const RemoteUpgradeSettings* Row(int level) const override;

private:
    const BulletsPerSecondProvider& rows;
    int lastLevel = 0;
    int lastCount = 0;
};

} // namespace Veltmoor
