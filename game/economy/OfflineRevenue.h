#pragma once
// The offline-revenue track: its level picks the gold row whose revenue is paid for time away, shown as a
// percent.
#include "game/balance/GoldProvider.h"
#include "game/economy/Upgrade.h"

#include <tuple>

namespace Veltmoor
{

class ProviderController;
class UpgradesSettings;

class OfflineRevenue final : public Upgrade
{
public:
    using Dependencies = std::tuple<Upgrades&, const UpgradesSettings&, const ProviderController&>;

    /// All references must outlive the track.
    OfflineRevenue(Upgrades& upgrades, const UpgradesSettings& settings, const ProviderController& providers);
    /// The same with the rows given directly.
    OfflineRevenue(Upgrades& upgrades, const UpgradesSettings& settings, const GoldProvider& rows);

    /// The gold row of the current level, or nullptr without one.
    const RemoteGoldSettings* CurrentRow();
    int GetValue() override;

protected:
    const RemoteUpgradeSettings* Row(int level) const override;

private:
    const GoldProvider& rows;
};

} // namespace Veltmoor
