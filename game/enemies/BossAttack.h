#pragma once
// Runs a boss level. When the level announces its boss it picks the boss for that level, makes it above
// the screen and lets it fly in; the end of the fly-in starts the fight and the level for everybody else.
// Each frame of the fight it drives the boss; boss damage becomes score and progress, and the boss's
// death completes the level. A level reset removes the boss without a reward.
#include "game/enemies/ZombieAttack.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/scene/Handle.h"

#include <tuple>

namespace Veltmoor
{

class Boss;
class BossAttackSettings;
class GameCameraData;
class Level;
class PlayableEntitySpawner;
class RandomSource;
class RemoteLevelSettings;

namespace Platform
{
class Scene;
}

class BossAttack final : public Platform::ITickable, public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<const BossAttackSettings&, const GameCameraData&, ZombieStack::Factory&,
                                    Level&, PlayableEntitySpawner&, RandomSource&, Platform::Scene&>;

    /// Listens to the level's boss announcement. Everything given must outlive the controller.
    BossAttack(const BossAttackSettings& settings, const GameCameraData& gameCameraData,
               ZombieStack::Factory& zombieStackFactory, Level& level,
               PlayableEntitySpawner& playableEntitySpawner, RandomSource& random, Platform::Scene& scene);
    ~BossAttack() override;

    /// The entry of the boss list that level `level` uses when the list has `bossCount` entries: the
    /// list is walked backwards from its last entry, one step per boss level, so with three bosses levels
    /// 5, 10 and 15 take entries 0, 1 and 2 and the cycle repeats every 15 levels.
    static int BossIndex(int level, int bossCount);

    /// While Active: the boss's Move, Shoot and CountToSpawn, in this order.
    void Tick() override;
    /// Stops listening to the level and to the boss.
    void Dispose() override;

    AttackState State() const { return attackState; }
    /// The boss of the current level, from its creation until its death or a reset; else null.
    Boss* CurrentBoss() const { return boss.Get(); }
    /// The row of the boss level being played; null before the first boss level.
    const RemoteLevelSettings* LevelRow() const { return remoteLevelSettings; }

    /// The boss died, at this position; raised before the level completes.
    Platform::Event<Platform::Vector3>& OnBossDead() { return onBossDead; }

private:
    void Initialize();
    void StartFight();
    void SendDamage(int damage);
    void BossDead(Boss& dead);
    void Reset();
    void Forget();

    const BossAttackSettings& settings;
    const GameCameraData& gameCameraData;
    ZombieStack::Factory& zombieStackFactory;
    Level& level;
    PlayableEntitySpawner& playableEntitySpawner;
    RandomSource& random;
    Platform::Scene& scene;

    const RemoteLevelSettings* remoteLevelSettings = nullptr;
    AttackState attackState = AttackState::Sleep;
    Platform::Handle<Boss> boss;
    Platform::Event<Platform::Vector3> onBossDead;
    Platform::Connection bossPreparing, levelReseted, showed, damageGot, bossDead;
};

} // namespace Veltmoor
