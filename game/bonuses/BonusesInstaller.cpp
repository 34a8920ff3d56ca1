/*
 * Tells the container how to build the bonus services and which scene objects to hand them.
 * Bindings marked OnlyFor reach a single consumer, which matters where two instances share a type.
 */
#include "game/bonuses/BonusesInstaller.h"

#include "game/bonuses/Blizzard.h"
#include "game/bonuses/BonusBoxView.h"
#include "game/bonuses/BonusFactory.h"
#include "game/bonuses/BonusSettings.h"
#include "game/bonuses/BonusView.h"
#include "game/bonuses/BonusesHolder.h"
#include "game/bonuses/MissileStrike.h"
#include "game/bonuses/MissileStrikeSettings.h"
#include "game/bonuses/SmallCannon.h"
#include "game/bonuses/SmallCannons.h"
#include "game/bonuses/TripleShot.h"
#include "game/foundation/Pool.h"
#include "game/player/MissileShell.h"
#include "game/player/SecondTurret.h"
#include "game/player/SecondTurretHolder.h"
#include "game/player/SmallCannonShell.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void BonusesInstaller::Install(Platform::Container& container)
{
    container.BindFactory<BonusBoxView>(templates.box);
    container.BindFactory<BonusView, const BonusSettings&>(templates.pickup);
    container.Bind<TripleShot>();
    container.Bind<BonusFactory>();
    container.Bind<BonusesHolder>();
    container.BindInstance(spawnPoints).OnlyFor<BonusBoxHolder>();
    container.Bind<BonusBoxHolder>();
    // Both this pool and the cannon shells' pool below have the type Pool, so each is tied to its
    // one user; unrestricted, the two could not be told apart by type.
    container.BindInstance(missilesPool).OnlyFor<MissileStrike>();
    // The callback leaves the missile alone: MissileStrike::Launch initializes each shell, pooled
    // or new, before it flies.
    container.BindFactory<MissileShell>(templates.missile, [](MissileShell&) {});
    container.Bind<MissileStrike>();
    container.Bind<Blizzard>();
    container.BindFactory<SecondTurret>(templates.companion);
    container.BindInstance(smallCannons);
    // The same object again under its interface, for users that know only ISmallCannons.
    container.BindInstance<ISmallCannons>(smallCannons);
    container.BindFactory<SmallCannon>(templates.cannon);
    container.BindFactory<SmallCannonShell>(templates.cannonShell, [](SmallCannonShell&) {});
    container.BindInstance(cannonShellsPool).OnlyFor<SmallCannon>();
    container.Bind<SecondTurretHolder>().ToSelfAndInterfaces<ISecondTurretHolder>();
}

} // namespace Veltmoor
