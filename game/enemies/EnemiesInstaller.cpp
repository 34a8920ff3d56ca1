/*
 * Registers the enemy services with the dependency container, which then supplies them to one
 * another and to the rest of the game.
 */
#include "game/enemies/EnemiesInstaller.h"

#include "game/balance/RemoteLevelSettings.h"
#include "game/enemies/BossAttack.h"
#include "game/enemies/BossAttackView.h"
#include "game/enemies/HealthBarView.h"
#include "game/enemies/HitableObjectsHolder.h"
#include "game/enemies/PlayableEntitySpawner.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieAttack.h"
#include "game/enemies/ZombieStack.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void EnemiesInstaller::Install(Platform::Container& container)
{
    container.Bind<HitableObjectsHolder>();
    // The health-bar holder moves each bar onto its canvas.
    container.BindFactory<HealthBarView>(healthBarTemplate);
    container.Bind<PlayableEntitySpawner>();
    // A stack needs values known only during play, so whoever calls its factory passes the level
    // row, the zombie and a string.
    container.BindPlainFactory<ZombieStack, const RemoteLevelSettings&, Zombie&, const std::string&>();
    // The restriction keeps these points from being injected into other services.
    container.BindInstance(spawnPoints).OnlyFor<ZombieAttack>();
    container.Bind<ZombieAttack>();
    container.Bind<BossAttack>();
    container.Bind<BossAttackView>();
}

} // namespace Veltmoor
