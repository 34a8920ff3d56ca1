/*
 * Loads all three settings assets into the installer's own members before binding any, so a failed
 * load leaves none of them bound.
 */
#include "game/enemies/ArenaSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void ArenaSOInstaller::Install(Platform::Container& container)
{
    arena = folder.Load<ArenaSettings>();
    arena->Bind(clips);
    ragdoll = folder.Load<RagdollSettings>();
    healthBar = folder.Load<HealthBarSettings>();
    container.BindInstance(*arena);
    container.BindInstance(*ragdoll);
    container.BindInstance(*healthBar);
}

} // namespace Veltmoor
