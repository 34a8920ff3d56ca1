#pragma once
// Creates what the wave and the bosses send into the playfield: zombies, and now and then a bonus box in
// place of one. Its bonus count starts again with every level.
#include "game/enemies/ZombieCreator.h"
#include "platform/core/Connection.h"
#include "platform/scene/Handle.h"

#include <string>
#include <tuple>

namespace Veltmoor
{

class BaseEnemy;
class IBonusBoxSource;
class Level;
class RandomSource;

class PlayableEntitySpawner
{
public:
    /// At most this many bonus boxes per level.
    static constexpr int MaxBonusesPerLevel = 3;

    using Dependencies =
        std::tuple<Platform::Scene&, Platform::Factory<HealthBarView>&, Level&, RandomSource&>;

    /// Everything given must outlive the spawner.
    PlayableEntitySpawner(Platform::Scene& scene, Platform::Factory<HealthBarView>& healthBarFactory,
                          Level& level, RandomSource& random);
    PlayableEntitySpawner(const PlayableEntitySpawner&) = delete;
    PlayableEntitySpawner& operator=(const PlayableEntitySpawner&) = delete;

    /// A new zombie of the template `zombie`, with its health bar, not yet initialised (splits use it).
    Zombie& SpawnZombie(const std::string& zombie);
    /// A new zombie, or a bonus box in its place when the bonus rule allows one: not a boss level, no box
    /// of this spawner alive, fewer than MaxBonusesPerLevel this level, a draw over the row's
    /// BonusDropChance (made whenever the three before pass) that picks the box, and `currentPercent` at
    /// most `maxClampPercentBox`. The wave passes killed/target and 0.8, bosses 0 and 0.
    BaseEnemy& SpawnEntity(const std::string& zombie, float currentPercent, float maxClampPercentBox);

    /// Bonus boxes spawned since the level started.
    int SpawnedBonus() const { return spawnedBonus; }
    /// The maker of bonus boxes, or nullptr for none; it must outlive the spawner or be taken back.
    void SetBonusBoxSource(IBonusBoxSource* source) { bonusBoxSource = source; }

private:
    bool BonusBoxWanted(float currentPercent, float maxClampPercentBox);
    /// The bonus box itself, from the box source, remembered as bonusView and counted in spawnedBonus;
    /// without a source there is nothing to make and the zombie is sent instead.
    BaseEnemy* SpawnBonusBox();
    void ResetBonuses();

    ZombieCreator zombieCreator;
    Level& level;
    RandomSource& random;
    IBonusBoxSource* bonusBoxSource = nullptr;
    Platform::Handle<BaseEnemy> bonusView;
    int spawnedBonus = 0;
    Platform::Connection levelStarted;
};

} // namespace Veltmoor
