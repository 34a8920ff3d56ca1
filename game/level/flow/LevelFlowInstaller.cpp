#include "game/level/flow/LevelFlowInstaller.h"

#include "game/level/flow/SecondChance.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void LevelFlowInstaller::Install(Platform::Container& container)
{
    container.Bind<SecondChance>().Lazy();
}

} // namespace Veltmoor
