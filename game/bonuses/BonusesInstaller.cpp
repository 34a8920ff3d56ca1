#include "game/bonuses/BonusesInstaller.h"

#include "game/bonuses/Blizzard.h"
#include "game/bonuses/BonusBoxView.h"
#include "game/bonuses/BonusFactory.h"
#include "game/bonuses/BonusSettings.h"
#include "game/bonuses/BonusView.h"
#include "game/bonuses/BonusesHolder.h"
#include "game/bonuses/MissileStrike.h"
#include "game/bonuses/MissileStrikeSettings.h"
#include "game/bonuses/TripleShot.h"
#include "game/foundation/Pool.h"
#include "game/player/MissileShell.h"
#include "game/player/SecondTurret.h"
#include "game/player/SecondTurretHolder.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void BonusesInstaller::Install(Platform::Container& container)
{
    container.BindFactory<BonusBoxView>(boxTemplate);
    container.BindFactory<BonusView, const BonusSettings&>(pickupTemplate);
    container.Bind<TripleShot>();
    container.Bind<BonusFactory>();
    container.Bind<BonusesHolder>();
    container.BindInstance(spawnPoints).OnlyFor<BonusBoxHolder>();
    container.Bind<BonusBoxHolder>();
    container.BindInstance(missilesPool).OnlyFor<MissileStrike>();
    container.BindFactory<MissileShell>(missileTemplate, [](MissileShell&) {});
    container.Bind<MissileStrike>();
    container.Bind<Blizzard>();
    container.BindFactory<SecondTurret>(companionTemplate);
    container.Bind<SecondTurretHolder>();
}

} // namespace Veltmoor
