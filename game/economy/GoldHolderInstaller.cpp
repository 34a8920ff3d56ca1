#include "game/economy/GoldHolderInstaller.h"

#include "game/economy/DenominationHolder.h"
#include "game/economy/DenominationPool.h"
#include "game/economy/GoldHolder.h"
#include "game/economy/GoldPool.h"
#include "game/economy/GoldSpawner.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void GoldHolderInstaller::Install(Platform::Container& container)
{
    container.BindInstance(goldPool).OnlyFor<GoldSpawner>();
    container.BindInstance(denominationPool).OnlyFor<DenominationHolder>();
    // Both are made bare: the spawner and the label holder set them up for each use.
    container.BindFactory<Gold>(goldAsset, [](Gold&) {});
    container.BindFactory<Denomination>(denominationAsset, [](Denomination&) {});
    container.Bind<GoldSpawner>();
    container.Bind<GoldHolder>();
    container.Bind<DenominationHolder>();
}

} // namespace Veltmoor
