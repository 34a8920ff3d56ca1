#include "game/enemies/EnemiesInstaller.h"

#include "game/balance/RemoteLevelSettings.h"
#include "game/enemies/HealthBarView.h"
#include "game/enemies/HitableObjectsHolder.h"
#include "game/enemies/PlayableEntitySpawner.h"
#include "game/enemies/Shadows.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieAttack.h"
#include "game/enemies/ZombieStack.h"
#include "platform/di/Container.h"
#include "platform/physics/BoxCollider.h"

namespace Veltmoor
{

void EnemiesInstaller::Install(Platform::Container& container)
{
    container.Bind<HitableObjectsHolder>();
    container.BindInstance(ground).OnlyFor<Shadows>();
    container.Bind<Shadows>();
    container.BindFactory<HealthBarView>(healthBarTemplate).Under(healthBarCanvas);
    container.Bind<PlayableEntitySpawner>();
    container.BindPlainFactory<ZombieStack, const RemoteLevelSettings&, Zombie&, const std::string&>();
    container.BindInstance(spawnPoints).OnlyFor<ZombieAttack>();
    container.Bind<ZombieAttack>();
}

} // namespace Veltmoor
