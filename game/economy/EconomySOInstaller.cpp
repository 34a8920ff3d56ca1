#include "game/economy/EconomySOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void EconomySOInstaller::Install(Platform::Container& container)
{
    // All three assets are loaded before the first is bound, so a load that throws leaves none of
    // them in the container.
    vaultSettings = folder.Load<CurrenciesVaultSettings>();
    upgradesSettings = folder.Load<UpgradesSettings>();
    viewSettings = folder.Load<UpgradesViewSettings>();
    container.BindInstance(*vaultSettings);
    container.BindInstance(*upgradesSettings);
    container.BindInstance(*viewSettings);
}

} // namespace Veltmoor
