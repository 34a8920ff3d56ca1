#include "game/level/flow/LevelFlowInstaller.h"

#include "game/level/GameSettings.h"
#include "game/level/GameTimeScale.h"
#include "game/level/Pause.h"
#include "game/level/TutorialProgress.h"
#include "game/level/flow/SecondChance.h"
#include "game/level/flow/TimeDilation.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void LevelFlowInstaller::Install(Platform::Container& container)
{
    // The time scale's owner asks the store whether an advertisement is showing, so it is bound with the
    // flow, above the store.
    container.Bind<GameTimeScale>();
    container.Bind<Pause>().Lazy();
    container.Bind<TutorialProgress>();
    container.Bind<GameSettings>();
    container.Bind<SecondChance>().Lazy();
    container.Bind<TimeDilation>().ToInterfaces<>();
}

} // namespace Veltmoor
