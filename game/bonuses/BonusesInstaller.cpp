#include "game/bonuses/BonusesInstaller.h"

#include "game/bonuses/BonusBoxView.h"
#include "game/bonuses/BonusFactory.h"
#include "game/bonuses/BonusSettings.h"
#include "game/bonuses/BonusView.h"
#include "game/bonuses/BonusesHolder.h"
#include "game/bonuses/TripleShot.h"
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
}

} // namespace Veltmoor
