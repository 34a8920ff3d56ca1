/*
 * Registers the economy's services by type, the boosters included. The purse and the fire-rate
 * track ask for settings objects in their Dependencies, which EconomySOInstaller binds, so the
 * container needs both installers.
 */
#include "game/economy/EconomyInstaller.h"

#include "game/economy/BulletsPerSecond.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/Firepower.h"
#include "game/economy/GoldDrop.h"
#include "game/economy/OfflineRevenue.h"
#include "game/economy/Upgrades.h"
#include "game/economy/boosters/Boosters.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void EconomyInstaller::Install(Platform::Container& container)
{
    container.Bind<CurrenciesVault>();
    container.Bind<Upgrades>();
    container.Bind<BulletsPerSecond>();
    container.Bind<Firepower>();
    container.Bind<GoldDrop>();
    container.Bind<OfflineRevenue>();
    container.Bind<Boosters>();
}

} // namespace Veltmoor
