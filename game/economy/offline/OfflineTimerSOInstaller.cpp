/*
 * Loads the settings into the installer's own member and resolves their clip before the container
 * is handed them.
 */
#include "game/economy/offline/OfflineTimerSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void OfflineTimerSOInstaller::Install(Platform::Container& container)
{
    settings = folder.Load<OfflineTimerSettings>();
    settings->Bind(clips);
    container.BindInstance(*settings);
}

} // namespace Veltmoor
