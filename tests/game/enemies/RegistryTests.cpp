// The registry of live enemies that auto-aim picks from.
#include "EnemiesFixture.h"

#include "game/enemies/HitableObjectsHolder.h"

#include <gtest/gtest.h>

using namespace Veltmoor;
using namespace Veltmoor::Testing;

namespace
{
struct RegistryTest : ::testing::Test, EnemiesFixture
{
    HitableObjectsHolder holder;

    Zombie& Available()
    {
        Zombie& z = MakeZombie();
        z.Initialize(ZombieState::Ragdoll, 10);
        return z;
    }
};
} // namespace

TEST_F(RegistryTest, GivesTheNewestAvailableEnemy)
{
    EXPECT_EQ(holder.GetRandomEnemy(), nullptr);
    Zombie& first = Available();
    MakeZombie().Initialize(ZombieState::Move, 10);
    MakeZombie();
    EXPECT_EQ(holder.Count(), 3u);
    EXPECT_EQ(holder.GetRandomEnemy(), &first) << "only the first is available";
    Zombie& last = Available();
    EXPECT_EQ(holder.GetRandomEnemy(), &last);
}

TEST_F(RegistryTest, AnEnemyDestroyedByAnyPathLeavesAtOnce)
{
    Zombie& killed = Available();
    Zombie& removed = Available();
    Zombie& survivor = Available();
    Zombie& newest = Available();
    // A reset destroys an enemy's object directly, without TryDestroy: it must not stay a target for the
    // rest of the frame, nor stay listed after it.
    scene.Destroy(newest.GetGameObject());
    EXPECT_EQ(holder.GetRandomEnemy(), &survivor);
    scene.Destroy(survivor.GetGameObject());
    removed.Hit(HitType::OneShot, 0);
    EXPECT_EQ(holder.GetRandomEnemy(), &killed);
    EXPECT_EQ(holder.Count(), 1u);
    Frame();
    EXPECT_EQ(holder.Count(), 1u);
    killed.TryDestroy();
    EXPECT_EQ(holder.GetRandomEnemy(), nullptr);
    Frame();
    EXPECT_EQ(holder.Count(), 0u);
}

TEST_F(RegistryTest, DisposeForgetsEverythingAndHearsNoMoreEnemies)
{
    Available();
    holder.Dispose();
    EXPECT_EQ(holder.GetRandomEnemy(), nullptr);
    Available();
    EXPECT_EQ(holder.Count(), 0u);
}
