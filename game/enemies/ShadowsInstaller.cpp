#include "game/enemies/ShadowsInstaller.h"

#include "game/enemies/Shadows.h"
#include "platform/di/Container.h"
#include "platform/physics/BoxCollider.h"

namespace Veltmoor
{

void ShadowsInstaller::Install(Platform::Container& container)
{
    // Nothing asks for it: its initialise, tick and dispose callbacks are all it needs.
    container.Bind<Shadows>().ToInterfaces<>();
    container.BindInstance(ground).OnlyFor<Shadows>();
}

} // namespace Veltmoor
