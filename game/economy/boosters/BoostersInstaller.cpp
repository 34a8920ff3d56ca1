/*
 * Registers both classes by type; the settings BoosterShop names in its Dependencies must be bound
 * as well.
 */
#include "game/economy/boosters/BoostersInstaller.h"

#include "game/economy/boosters/BoosterShop.h"
#include "game/economy/boosters/Boosters.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void BoostersInstaller::Install(Platform::Container& container)
{
    container.Bind<Boosters>();
    container.Bind<BoosterShop>();
}

} // namespace Veltmoor
