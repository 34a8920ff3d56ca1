/*
 * Decides for each request whether a zombie or a bonus box enters play. SpawnEntity asks
 * BonusBoxWanted first and falls back to SpawnZombie when the answer is no or no box source is
 * set. The live box and the count kept by SpawnBonusBox feed the next decision, until a level
 * start clears both.
 */
#include "game/enemies/PlayableEntitySpawner.h"

#include "game/enemies/IBonusBoxSource.h"
#include "game/enemies/Zombie.h"
#include "game/foundation/DropChance.h"
#include "game/level/Level.h"

#include <array>

namespace Veltmoor
{

PlayableEntitySpawner::PlayableEntitySpawner(Platform::Scene& scene,
                                             Platform::Factory<HealthBarView>& healthBarFactory, Level& level,
                                             RandomSource& random)
    : zombieCreator(scene, healthBarFactory), level(level), random(random)
{
    levelStarted = level.OnLevelStarted().Connect<&PlayableEntitySpawner::ResetBonuses>(this);
}

Zombie& PlayableEntitySpawner::SpawnZombie(const std::string& zombie)
{
    return zombieCreator.CreateZombie(zombie);
}

BaseEnemy& PlayableEntitySpawner::SpawnEntity(const std::string& zombie, float currentPercent,
                                              float maxClampPercentBox)
{
    if (BonusBoxWanted(currentPercent, maxClampPercentBox))
        if (BaseEnemy* box = SpawnBonusBox()) return *box;
    return SpawnZombie(zombie);
}

bool PlayableEntitySpawner::BonusBoxWanted(float currentPercent, float maxClampPercentBox)
{
    // The order matters: the draw is made only when the three before pass, and always then, so the
    // sequence of random numbers (and with it a seeded run) does not depend on the progress.
    if (level.IsBossLevel()) return false;
    if (bonusView) return false;
    if (spawnedBonus >= MaxBonusesPerLevel) return false;
    const RemoteLevelSettings* row = level.RemoteLevelSettings();
    const int chance = row ? row->BonusDropChance() : 0;
    // Index 0 stands for the box: a chance of 15 gives weights 15 and 85. Without a settings row
    // the chance is 0.
    const std::array<int, 2> weights{chance, 100 - chance};
    if (DropChance::GetRandom(weights, random) != 0) return false;
    // Checked after the draw, so at a limit of 0.8 a progress of 0.85 discards a box that was
    // drawn.
    return currentPercent <= maxClampPercentBox;
}

BaseEnemy* PlayableEntitySpawner::SpawnBonusBox()
{
    if (!bonusBoxSource) return nullptr;
    BaseEnemy& box = bonusBoxSource->CreateBonusBox();
    // While this handle holds a live box, BonusBoxWanted refuses another.
    bonusView = Platform::Handle<BaseEnemy>(box);
    ++spawnedBonus;
    return &box;
}

void PlayableEntitySpawner::ResetBonuses()
{
    // A box left from the previous level must not block the new one.
    bonusView.Reset();
    spawnedBonus = 0;
}

} // namespace Veltmoor
