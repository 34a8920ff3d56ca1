#pragma once
// Runs the wave of an ordinary level. At the start it draws every zombie the level will send and the
// number of kills that wins it; then each frame it sends the next zombie once the spawn delay has passed
// and fewer than the row's MaxOnScreen are alive. Every death (split children included) and every
// destroyed bonus box counts; reaching the target completes the level. Boss levels are left asleep.
#include "game/enemies/ZombieStack.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/PlainFactory.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Veltmoor
{

class BaseEnemy;
class Level;
class PlayableEntitySpawner;
class RandomSource;
class ZombieAttackSettings;
class ZombieSpawnPoints;
class ZombieTypeData;

namespace Platform
{
class Scene;
}

enum class AttackState : int
{
    Sleep = 0,
    Active = 1,
};

class ZombieAttack final : public Platform::ITickable, public Platform::IDisposable
{
public:
    /// One zombie still to be sent: the template to copy and the size it gets.
    struct NextZombie
    {
        const std::string* zombie;
        const ZombieTypeData* data;
    };

    /// Share of the target up to which a bonus box may replace a zombie.
    static constexpr float MaxClampPercentBox = 0.8f;

    using Dependencies =
        std::tuple<const ZombieAttackSettings&, Level&, ZombieStack::Factory&, PlayableEntitySpawner&,
                   const ZombieSpawnPoints&, RandomSource&, Platform::Scene&>;

    /// Listens to the level's start and reset. Everything given must outlive the controller.
    ZombieAttack(const ZombieAttackSettings& settings, Level& level, ZombieStack::Factory& zombieStackFactory,
                 PlayableEntitySpawner& playableEntitySpawner, const ZombieSpawnPoints& spawnPoints,
                 RandomSource& random, Platform::Scene& scene);
    ~ZombieAttack() override;

    /// While Active and zombies are left to send: the spawn timer grows by the scaled frame time, and one
    /// zombie is sent when the delay has passed and a place on screen is free.
    void Tick() override;
    /// Stops listening to the level and to every stack and box.
    void Dispose() override;

    /// The list of zombies to send became empty.
    Platform::Event<>& OnLastZombieSpawned() { return onLastZombieSpawned; }

    AttackState State() const { return state; }
    /// Living zombies of all stacks plus living bonus boxes.
    int EnemiesOnScreen() const { return enemiesOnScreen; }
    int KilledZombiesCount() const { return killedZombiesCount; }
    int TargetZombiesCount() const { return targetZombiesCount; }
    /// Zombies and bonus boxes sent by the wave this level (split children not counted).
    int SpawnedCount() const { return spawnedCount; }
    /// Zombies still to be sent.
    int ZombiesToSend() const { return static_cast<int>(nextZombies.size()); }
    float CurrentSpawnDelay() const { return currentSpawnDelay; }

private:
    struct StackEntry
    {
        std::unique_ptr<ZombieStack> stack;
        Platform::Connection killed, damage, splited;
    };
    struct BonusEntry
    {
        Platform::Handle<BaseEnemy> bonus;
        Platform::Connection destroyed;
    };

    void Initialize();
    void Reset();
    void RandomizeNextZombies();
    void CalculateTargetZombiesCount();
    void SpawnZombie();
    void KillZombie(ZombieStack& stack, Zombie& zombie);
    void KillBonus(BaseEnemy& bonus);
    void SendDamage(int damage);
    void AddSplitParts(int parts) { enemiesOnScreen += parts; }
    void CheckProgress();
    float Progress() const;
    void ClearStacks();

    const ZombieAttackSettings& settings;
    Level& level;
    ZombieStack::Factory& zombieStackFactory;
    PlayableEntitySpawner& playableEntitySpawner;
    const ZombieSpawnPoints& spawnPoints;
    RandomSource& random;
    Platform::Scene& scene;

    AttackState state = AttackState::Sleep;
    std::vector<StackEntry> zombiesStacks;
    // A stack that just lost its last member is still raising that kill; it goes at the next tick.
    std::vector<StackEntry> retiredStacks;
    std::vector<BonusEntry> bonuses;
    std::vector<NextZombie> nextZombies;
    std::vector<int> chances;
    int enemiesOnScreen = 0;
    int killedZombiesCount = 0;
    int targetZombiesCount = 0;
    int spawnedCount = 0;
    float spawnTimer = 0.0f;
    float currentSpawnDelay = 0.0f;
    Platform::Event<> onLastZombieSpawned;
    Platform::Connection levelStarted, levelReseted;
};

} // namespace Veltmoor
