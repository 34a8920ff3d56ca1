#pragma once
// The tab of one particular track: the injection that hands UpgradeView its track service. The panel's
// four tabs are UpgradeViewOf<BulletsPerSecond>, <Firepower>, <GoldDrop> and <OfflineRevenue>.
#include "game/economy/UpgradeView.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class Localization;
class UpgradesViewSettings;

template <typename T> class UpgradeViewOf final : public UpgradeView
{
public:
    /// Injection method: the track, the texts and the panel's settings, living as long as the services.
    void Construct(T& upgrade, Localization& localization, const UpgradesViewSettings& settings)
    {
        Initialize(upgrade, localization, settings);
    }
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &UpgradeViewOf::Construct); }
};

} // namespace Veltmoor
