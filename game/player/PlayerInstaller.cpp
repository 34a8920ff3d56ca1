/*
 * Finds the scene's Player and binds it, along with the services built around it, into the
 * container.
 */
#include "game/player/PlayerInstaller.h"

#include "game/foundation/ConfigurationError.h"
#include "game/player/FingerTracker.h"
#include "game/player/Invulnerability.h"
#include "game/player/Player.h"
#include "game/player/TurretCreator.h"
#include "platform/di/Container.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void PlayerInstaller::Install(Platform::Container& container)
{
    Player* player = scene.FindObjectOfType<Player>(true);
    // Checked before the dereference below, so a scene without a Player stops here with nothing
    // bound.
    if (!player) throw ConfigurationError("the game scene has no Player");
    container.BindInstance(*player);
    container.Bind<FingerTracker>().ToSelfAndInterfaces<IFingerTracker>();
    container.Bind<TurretCreator>();
    container.Bind<Invulnerability>();
}

} // namespace Veltmoor
