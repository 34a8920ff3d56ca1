/*
 * Loads each settings asset into a member just before binding it, so a load that throws leaves the
 * later assets unbound.
 */
#include "game/level/LevelSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void LevelSOInstaller::Install(Platform::Container& container)
{
    settings = folder.Load<LevelSettings>();
    container.BindInstance(*settings);
    pause = folder.Load<PauseSettings>();
    container.BindInstance(*pause);
    tutorial = folder.Load<TutorialSettings>();
    container.BindInstance(*tutorial);
    // OnlyFor limits this binding to GameSettings; the three above carry no such limit.
    gameSettings = folder.Load<GameSettings::SaveFile>();
    container.BindInstance(*gameSettings).OnlyFor<GameSettings>();
}

} // namespace Veltmoor
