/*
 * Loads the shadow settings into a member of the installer and binds that object.
 */
#include "game/enemies/ShadowsSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void ShadowsSOInstaller::Install(Platform::Container& container)
{
    settings = folder.Load<ShadowsSettings>();
    container.BindInstance(*settings);
}

} // namespace Veltmoor
