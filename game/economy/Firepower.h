#pragma once
// The firepower track: the damage of a shell at its level, which every weapon reads, shown as a percent.
#include "game/balance/FirepowerProvider.h"
#include "game/economy/Upgrade.h"

#include <tuple>

namespace Veltmoor
{

class ProviderController;
class UpgradesSettings;

class Firepower final : public Upgrade
{
public:
    using Dependencies = std::tuple<Upgrades&, const UpgradesSettings&, const ProviderController&>;

    /// All references must outlive the track.
    Firepower(Upgrades& upgrades, const UpgradesSettings& settings, const ProviderController& providers);
    /// The same with the rows given directly.
    Firepower(Upgrades& upgrades, const UpgradesSettings& settings, const FirepowerProvider& rows);

    /// Damage of one shell at the current firepower level, for the weapons (cached by Upgrades).
    int Damage() const;
    int GetValue() override;

protected:
    const RemoteUpgradeSettings* Row(int level) const override;

private:
    const FirepowerProvider& rows;
};

} // namespace Veltmoor
