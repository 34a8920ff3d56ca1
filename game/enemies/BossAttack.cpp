/*
 * Takes one boss from its announcement to its death or a reset, then waits for the next
 * announcement. Initialize makes the boss and links its events to StartFight, SendDamage and
 * BossDead, so the boss itself moves the fight forward, and Tick drives it only while the state is
 * Active. Both endings go through Forget, which cuts the links and empties the handle.
 */
#include "game/enemies/BossAttack.h"

#include "game/balance/RemoteLevelSettings.h"
#include "game/enemies/Boss.h"
#include "game/enemies/BossAttackSettings.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/events/EnemyGettingDamageEvent.h"
#include "game/foundation/events/LevelProgressEvent.h"
#include "game/level/Level.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <cstdlib>

namespace Veltmoor
{

BossAttack::BossAttack(const BossAttackSettings& settings, const GameCameraData& gameCameraData,
                       ZombieStack::Factory& zombieStackFactory, Level& level,
                       PlayableEntitySpawner& playableEntitySpawner, RandomSource& random,
                       Platform::Scene& scene)
    : settings(settings), gameCameraData(gameCameraData), zombieStackFactory(zombieStackFactory),
      level(level), playableEntitySpawner(playableEntitySpawner), random(random), scene(scene)
{
    bossPreparing = level.OnBossPreparing().Connect<&BossAttack::Initialize>(this);
}

BossAttack::~BossAttack() = default;

int BossAttack::BossIndex(int level, int bossCount)
{
    if (bossCount <= 0) return -1;
    // For levels from 0 up this equals bossCount - 1 - level % bossCount, so it stays within the
    // list. Level 10 with three bosses: 10 / 3 is 3, 11 - 3 * 4 is -1, and abs gives entry 1.
    return std::abs(level + 1 - bossCount * (level / bossCount + 1));
}

void BossAttack::Initialize()
{
    remoteLevelSettings = level.RemoteLevelSettings();
    if (!remoteLevelSettings)
    {
        Platform::Log::Error("boss level ", level.CurrentLevel(), " has no balance row: no boss");
        return;
    }
    const auto& bosses = settings.Bosses();
    const int index = BossIndex(level.CurrentLevel(), static_cast<int>(bosses.size()));
    if (index < 0) throw ConfigurationError("BossAttackSettings: no bosses");
    const BossAttackSettings::SpawningBossData& entry = bosses[static_cast<std::size_t>(index)];
    if (!scene.HasTemplate(entry.boss)) throw ConfigurationError("no boss template '" + entry.boss + "'");
    if (boss.Get()) Reset(); // a second announcement must not leave the first boss behind

    Platform::GameObject& object = scene.Instantiate(entry.boss);
    Boss* created = object.GetComponentInChildren<Boss>(true);
    if (!created)
    {
        scene.Destroy(object);
        throw ConfigurationError("the template '" + entry.boss + "' holds no Boss");
    }
    object.GetTransform().SetPositionAndAngle(
        Platform::Vector3{0.0f, gameCameraData.HalfScreenHeight(), 0.0f} + entry.offsetSpawn, 0.0f);
    boss = Platform::Handle<Boss>(*created);
    created->Initialize(*remoteLevelSettings, zombieStackFactory, gameCameraData, playableEntitySpawner,
                        random);
    // Connected before ShowBoss, so that a showed event raised during that call still starts the
    // fight.
    showed = created->OnShowed.Connect<&BossAttack::StartFight>(this);
    damageGot = created->OnDamageGot.Connect<&BossAttack::SendDamage>(this);
    bossDead = created->OnBossDead.Connect<&BossAttack::BossDead>(this);
    created->ShowBoss();
    levelReseted = level.OnLevelReseted().Connect<&BossAttack::Reset>(this);
}

void BossAttack::StartFight()
{
    attackState = AttackState::Active;
    level.InvokeLevelStartedEvent();
}

void BossAttack::Tick()
{
    if (attackState != AttackState::Active) return;
    Boss* current = boss.Get();
    if (!current || current->IsRemoved()) return;
    current->Move();
    current->Shoot();
    current->CountToSpawn();
}

void BossAttack::SendDamage(int damage)
{
    const Boss* current = boss.Get();
    if (!current) return;
    EventsBus* bus = EventsBus::Instance();
    if (!bus) return;
    bus->Notify(EnemyGettingDamageEvent(damage));
    // The share of health gone: 50 left of 200 gives 0.75. A maximum of 0 counts as full progress,
    // which avoids the division.
    const float progress = current->MaxHealth() > 0 ? 1.0f - static_cast<float>(current->Health()) /
                                                                 static_cast<float>(current->MaxHealth())
                                                    : 1.0f;
    bus->Notify(LevelProgressEvent(progress));
}

void BossAttack::BossDead(Boss& dead)
{
    attackState = AttackState::Sleep;
    // The position is copied and the links are cut before others are told: listeners to onBossDead
    // find CurrentBoss null, and a level reset that follows no longer reaches this boss. The row
    // is kept, because the reward step reads it during onBossDead.
    const Platform::Vector3 at = dead.GetTransform().Position();
    Forget();
    onBossDead.Invoke(at);
    level.CompleteLevel();
}

void BossAttack::Reset()
{
    levelReseted.Disconnect();
    attackState = AttackState::Sleep;
    // Read before Forget empties the handle. With the links already cut, nothing the boss raises
    // during its own reset comes back here.
    Boss* current = boss.Get();
    Forget();
    if (current) current->Reset();
}

void BossAttack::Forget()
{
    // Leaves attackState alone: BossDead and Reset set it themselves, and after Dispose the empty
    // handle is enough to stop Tick.
    showed.Disconnect();
    damageGot.Disconnect();
    bossDead.Disconnect();
    levelReseted.Disconnect();
    boss = {};
}

void BossAttack::Dispose()
{
    bossPreparing.Disconnect();
    Forget();
}

} // namespace Veltmoor
