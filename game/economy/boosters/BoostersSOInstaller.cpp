/*
 * Loads both assets into the installer's own members and resolves the shop's clip before either is
 * bound.
 */
#include "game/economy/boosters/BoostersSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void BoostersSOInstaller::Install(Platform::Container& container)
{
    boosters = folder.Load<BoostersSettings>();
    shop = folder.Load<BoosterShopSettings>();
    shop->Bind(clips);
    container.BindInstance(*boosters);
    container.BindInstance(*shop);
}

} // namespace Veltmoor
