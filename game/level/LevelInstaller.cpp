/*
 * Hands Level to the container by type alone, without building it here.
 */
#include "game/level/LevelInstaller.h"

#include "game/level/Level.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void LevelInstaller::Install(Platform::Container& container)
{
    container.Bind<Level>();
}

} // namespace Veltmoor
