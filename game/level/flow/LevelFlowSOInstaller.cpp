/*
 * Loads three settings assets from one folder, keeps them as members and binds each in the
 * container.
 */
#include "game/level/flow/LevelFlowSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void LevelFlowSOInstaller::Install(Platform::Container& container)
{
    secondChance = folder.Load<SecondChanceSettings>();
    // The clips and the revive steps go in before the binding, so the settings are not handed out
    // without them.
    secondChance->Bind(clips);
    secondChance->SetInvulnerability(reviveSteps);
    container.BindInstance(*secondChance);
    playWinElements = folder.Load<PlayWinElementsTweenSettings>();
    container.BindInstance(*playWinElements);
    timeDilation = folder.Load<TimeDilationSettings>();
    container.BindInstance(*timeDilation);
}

} // namespace Veltmoor
