#include "game/level/LevelSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void LevelSOInstaller::Install(Platform::Container& container)
{
    settings = folder.Load<LevelSettings>();
    container.BindInstance(*settings);
}

} // namespace Veltmoor
