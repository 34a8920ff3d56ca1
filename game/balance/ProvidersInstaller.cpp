/*
 * Hands the manager's loaded ProviderController to the container, refusing to bind when no manager
 * is available.
 */
#include "game/balance/ProvidersInstaller.h"

#include "game/balance/ProviderManager.h"
#include "game/foundation/ConfigurationError.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void ProvidersInstaller::Install(Platform::Container& container)
{
    ProviderManager* manager = ProviderManager::Instance();
    // Must precede the binding, which dereferences the manager.
    if (manager == nullptr)
        throw ConfigurationError("the balance providers need the provider manager, and there is none");
    container.BindInstance(manager->ProviderController());
}

} // namespace Veltmoor
