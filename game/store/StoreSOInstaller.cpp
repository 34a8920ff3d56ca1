/*
 * Loads the packs, customer and roulette settings into members and binds them, giving the last two
 * the clip library before the container receives them.
 */
#include "game/store/StoreSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void StoreSOInstaller::Install(Platform::Container& container)
{
    packs = folder.Load<PacksSettings>();
    customer = folder.Load<CustomerSettings>();
    customer->Bind(clips);
    container.BindInstance(*packs);
    container.BindInstance(*customer);
    roulette = folder.Load<RouletteSettings>();
    roulette->Bind(clips);
    container.BindInstance(*roulette);
}

} // namespace Veltmoor
