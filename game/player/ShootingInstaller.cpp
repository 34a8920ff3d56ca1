/*
 * Registers the volley service and its pool; the pool is bound as a plain Pool, hence restricted
 * to that service.
 */
#include "game/player/ShootingInstaller.h"

#include "game/foundation/Pool.h"
#include "game/player/CommonShootSystem.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void ShootingInstaller::Install(Platform::Container& container)
{
    container.BindInstance(shellsPool).OnlyFor<CommonShootSystem>();
    container.Bind<CommonShootSystem>();
}

} // namespace Veltmoor
