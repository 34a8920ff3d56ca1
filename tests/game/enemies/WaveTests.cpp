// The wave and its stacks over real physics: splitting, the wave's target and progress, spawn timing with
// the growing delay and the on-screen cap, the silent reset, the bonus rule's draw, and the placement of
// split children.
#include "game/enemies/IBonusBoxSource.h"
#include "game/enemies/PlayableEntitySpawner.h"
#include "game/enemies/Ragdoll.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieAttack.h"
#include "game/enemies/ZombiePositionAdjuster.h"
#include "game/enemies/ZombieStack.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/AchievementEvent.h"
#include "game/foundation/events/EffectKillZombieEvent.h"
#include "game/foundation/events/HapticEvent.h"
#include "game/foundation/events/LevelProgressEvent.h"
#include "game/foundation/events/SmallZombieKilledEvent.h"
#include "game/foundation/events/ZombieKilledEvent.h"
#include "game/foundation/events/ZombieSoundEvent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "tests/game/enemies/WaveScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Veltmoor::Testing
{
namespace
{

// What the wave tells the rest of the game.
struct WaveLog
{
    // Counts from its construction on, so a test that makes it late leaves earlier events out. The
    // bus is given this, so a log must stay where it was made while its connections live; they are
    // declared last and are destroyed before the counters they feed.
    explicit WaveLog(EventsBus& bus)
    {
        connections.push_back(bus.Subscribe<&WaveLog::Killed>(this));
        connections.push_back(bus.Subscribe<&WaveLog::SmallKilled>(this));
        connections.push_back(bus.Subscribe<&WaveLog::Progress>(this));
        connections.push_back(bus.Subscribe<&WaveLog::Effect>(this));
        connections.push_back(bus.Subscribe<&WaveLog::Achievement>(this));
        connections.push_back(bus.Subscribe<&WaveLog::Haptic>(this));
        connections.push_back(bus.Subscribe<&WaveLog::Sound>(this));
    }
    void Effect(const EffectKillZombieEvent&) { ++effects; }
    void Achievement(const AchievementEvent&) { ++achievements; }
    void Haptic(const HapticEvent& e) { haptics.push_back(e.Amplitude()); }
    void Sound(const ZombieSoundEvent&) { ++sounds; }
    void Killed(const ZombieKilledEvent&) { ++kills; }
    void SmallKilled(const SmallZombieKilledEvent&) { ++smallKills; }
    void Progress(const LevelProgressEvent& e) { progress.push_back(e.Progress()); }

    int kills = 0;
    int smallKills = 0;
    int effects = 0, achievements = 0, sounds = 0;
    std::vector<int> haptics;
    std::vector<float> progress;
    std::vector<Platform::Connection> connections;
};

// Kills the zombies one by one (one per frame, so splits and physics run between) until none is left.
int KillEverything(WaveScene& wave, int maxFrames = 2000)
{
    // Returns the number of hits, which equals the deaths as long as one OneShot hit kills. The
    // oldest zombie is hit first, so a Size4 stack falls level by level: 1, 2, 4, then 8.
    // maxFrames ends a wave that never finishes; that stack takes about 60 frames of delay and 15
    // hits.
    int killed = 0;
    for (int frame = 0; frame < maxFrames; ++frame)
    {
        const std::vector<Zombie*> live = wave.Zombies();
        // An empty screen alone is no end: it is also empty during the delay before a spawn, and
        // then the frame just passes.
        if (live.empty() && wave.Get<ZombieAttack>().ZombiesToSend() == 0) break;
        if (!live.empty())
        {
            live.front()->Hit(HitType::OneShot, 0);
            ++killed;
        }
        wave.Frame();
    }
    return killed;
}

Zombie& OnlyZombie(WaveScene& wave)
{
    const std::vector<Zombie*> live = wave.Zombies();
    EXPECT_EQ(live.size(), 1u);
    return *live.front();
}

// Boxes as plain enemies, made on request.
class TestBox final : public BaseEnemy
{
public:
    ::Veltmoor::HitableType HitableType() const override { return HitableType::BonusBox; }

protected:
    void Flick() override {}
    void Unflick() override {}
};

struct TestBoxSource final : IBonusBoxSource
{
    explicit TestBoxSource(Platform::Scene& scene) : scene(scene) {}
    BaseEnemy& CreateBonusBox() override { return scene.CreateObject("Box").AddComponent<TestBox>(); }
    Platform::Scene& scene;
};

} // namespace

// Each split gives two of the next size down, so one Size4 means 1 + 2 + 4 + 8 = 15 deaths, and
// the last 8 are the small ones. Progress moves 1/15 a death and reaches 1 only at the last, which
// wins the level.
TEST(ZombieWave, ASize4StackYieldsFifteenDeathsAndEightSmallKillsThenCompletesTheLevel)
{
    WaveScene wave({Row{.enemiesOnLevel = 1, .chances = {0, 0, 0, 100}}});
    WaveLog log(*EventsBus::Instance());
    wave.level->StartLevel();
    const ZombieAttack& attack = wave.Get<ZombieAttack>();
    EXPECT_EQ(attack.TargetZombiesCount(), 15);

    EXPECT_EQ(KillEverything(wave), 15);
    EXPECT_EQ(log.kills, 15);
    EXPECT_EQ(log.smallKills, 8);
    ASSERT_EQ(log.progress.size(), 15u);
    EXPECT_FLOAT_EQ(log.progress.front(), 1.0f / 15.0f);
    EXPECT_FLOAT_EQ(log.progress.back(), 1.0f);
    EXPECT_EQ(attack.State(), AttackState::Sleep);
    EXPECT_EQ(wave.level->LevelState(), LevelState::Win);
}

TEST(ZombieWave, ASmallZombiesDeathSetsOffItsEffectsAndSplitsNothing)
{
    // Two enemies are on the level so that this death does not finish it; after 61 frames only the
    // first has come.
    WaveScene wave({Row{.enemiesOnLevel = 2, .chances = {100, 0, 0, 0}}});
    wave.level->StartLevel();
    wave.Frames(61);
    // Subscribed after the spawn, so the counts hold only what the hit sets off.
    WaveLog log(*EventsBus::Instance());
    OnlyZombie(wave).Hit(HitType::OneShot, 0);
    EXPECT_EQ(log.effects, 1);
    EXPECT_EQ(log.achievements, 1);
    EXPECT_EQ(log.haptics, std::vector<int>{90}); // the shipped amplitude
    EXPECT_EQ(log.sounds, 2);                     // a clap, then a death cry
    EXPECT_EQ(log.kills, 1);
    EXPECT_EQ(log.smallKills, 1);
    EXPECT_TRUE(wave.Zombies().empty());
    EXPECT_EQ(wave.Get<ZombieAttack>().EnemiesOnScreen(), 0);
}

TEST(ZombieWave, TargetSumsTheDrawnSizesStackCounts)
{
    // Weights 50/50 between Size2 and Size3: the draws 0..50 pick Size2 (the "a <= w" walk), 51.. Size3.
    WaveScene wave({Row{.enemiesOnLevel = 3, .chances = {0, 50, 50, 0}}});
    // 10 picks Size2, 80 picks Size3, and 50 sits on the boundary and still picks Size2, which
    // adds up to 3 + 7 + 3 = 13. ZombiesToSend counts stacks, so it is 3.
    wave.random.Script(0, 100, {10, 80, 50});
    wave.level->StartLevel();
    EXPECT_EQ(wave.Get<ZombieAttack>().TargetZombiesCount(), 3 + 7 + 3);
    EXPECT_EQ(wave.Get<ZombieAttack>().ZombiesToSend(), 3);
}

TEST(ZombieWave, SplitChildrenHaveHalfTheParentsRowHealthAndFlyApartOnTheSplitLayer)
{
    WaveScene wave({Row{.enemiesOnLevel = 1, .health = {10, 13, 30, 60}, .chances = {0, 100, 0, 0}}});
    wave.level->StartLevel();
    wave.Frames(61); // the first spawn after a second
    Zombie& parent = OnlyZombie(wave);
    parent.GetRagdoll().ActivateRagdoll(); // as an edge activator would
    parent.GetTransform().SetPosition({0, 0, 0});
    wave.Frame();
    parent.Hit(HitType::OneShot, 0);

    // Read with no frame between, so the children still have exactly their launch speed, before
    // gravity or collisions change it.
    std::vector<Zombie*> children = wave.Zombies();
    ASSERT_EQ(children.size(), 2u);
    const float launchX = 2.5f; // forceDirectionAfterSplit.x of the shipped asset
    for (int i = 0; i < 2; ++i)
    {
        Zombie& child = *children[static_cast<std::size_t>(i)];
        EXPECT_EQ(child.SizeType(), ZombieSizeType::Size1);
        // The parent's 13 counts here, not the 10 the row gives for Size1.
        EXPECT_EQ(child.Health(), 7); // ceil(13 / 2)
        EXPECT_EQ(child.MaxHealth(), 7);
        EXPECT_EQ(child.ZombieState(), ZombieState::Ragdoll);
        for (const Platform::Rigidbody* body : child.GetRagdoll().Rigidbodies())
        {
            EXPECT_EQ(body->GetGameObject().Layer(), Ragdoll::SplitLayer);
            EXPECT_FALSE(body->IsKinematic());
            // The first child goes left at -2.5 and the second right at 2.5, so creation order
            // decides the side.
            EXPECT_FLOAT_EQ(body->Velocity().x, (i == 0 ? -1.0f : 1.0f) * launchX);
        }
    }
    EXPECT_EQ(wave.Get<ZombieAttack>().EnemiesOnScreen(), 2);
}

TEST(ZombieWave, AWalkingChildIsPlacedBeforeItChoosesItsFacingSoItFacesTheCentre)
{
    WaveScene wave({Row{.enemiesOnLevel = 1, .chances = {0, 100, 0, 0}}});
    wave.random.Script(0, 2, {1}); // the right spawn point
    wave.level->StartLevel();
    wave.Frames(61);
    Zombie& parent = OnlyZombie(wave);
    // The ragdoll is not activated here, unlike in the test above, so the children walk on from
    // the parent's place with kinematic bodies.
    parent.GetTransform().SetPosition({3.0f, -6.0f, 0}); // still walking, right of the centre
    parent.Hit(HitType::OneShot, 0);

    const std::vector<Zombie*> children = wave.Zombies();
    ASSERT_EQ(children.size(), 2u);
    for (Zombie* child : children)
    {
        EXPECT_EQ(child->ZombieState(), ZombieState::Move);
        EXPECT_FLOAT_EQ(child->GetTransform().Position().x, 3.0f);
        // The type table's 12 degrees turn negative right of the centre. The sign depends on where
        // the child stands, so it has to be at x = 3 before the facing is chosen.
        EXPECT_FLOAT_EQ(child->GetTransform().EulerAngles().z, -WaveScene::StartRotationZ);
        EXPECT_TRUE(child->GetRagdoll().Center()->IsKinematic());
    }
}

TEST(ZombieWave, TheAdjusterPullsAChildInsideWithItsPoseKept)
{
    WaveScene wave({Row{.enemiesOnLevel = 1, .chances = {100, 0, 0, 0}}});
    wave.level->StartLevel();
    wave.Frames(61);
    Zombie& zombie = OnlyZombie(wave);
    const auto& bodies = zombie.GetRagdoll().Rigidbodies();
    // Puts the pelvis at (5.5, 8.6), the torso at y = 9.1 and the head at 9.6, over the top edge
    // at 9. The pelvis decides the correction, so the height is left alone and x shifts by 4 - 5.5
    // = -1.5.
    zombie.GetTransform().SetPosition({WaveScene::HalfWidth + 0.5f, 8.6f, 0}); // head above the top too
    // Taken beforehand, because the call moves the bones as well as returning the corrected
    // position.
    std::vector<Platform::Vector3> before;
    for (const Platform::Rigidbody* body : bodies)
        before.push_back(body->GetTransform().Position());

    const Platform::Vector3 corrected =
        ZombiePositionAdjuster::CalculateSpawnPosition(wave.camera, zombie, zombie.GetTransform().Position());
    // The pelvis, first in the list, is beyond the right edge only: x is pulled one unit inside.
    EXPECT_FLOAT_EQ(corrected.x, WaveScene::HalfWidth - 1.0f);
    EXPECT_FLOAT_EQ(corrected.y, 8.6f);
    for (std::size_t i = 0; i < bodies.size(); ++i)
    {
        const Platform::Vector3 now = bodies[i]->GetTransform().Position();
        // Every bone moved by the same offset, so the bones are still apart as they were.
        EXPECT_FLOAT_EQ(now.x - before[i].x, corrected.x - (WaveScene::HalfWidth + 0.5f)) << i;
        EXPECT_FLOAT_EQ(now.y - before[i].y, 0.0f) << i;
    }
    EXPECT_NE(bodies[0]->GetTransform().Position().y, bodies[2]->GetTransform().Position().y);

    // Inside the screen nothing moves.
    const Platform::Vector3 inside{0.5f, 0.0f, 0};
    zombie.GetTransform().SetPosition(inside);
    EXPECT_EQ(ZombiePositionAdjuster::CalculateSpawnPosition(wave.camera, zombie, inside), inside);
    EXPECT_EQ(zombie.GetTransform().Position(), inside);
}

TEST(ZombieWave, SpawnsComeAfterAGrowingDelayUpToItsCap)
{
    WaveScene wave({Row{.enemiesOnLevel = 6, .maxOnScreen = 10, .chances = {100, 0, 0, 0}}}, 2.0f, 0.5f,
                   3.0f);
    wave.level->StartLevel();
    std::vector<int> spawnFrames;
    const ZombieAttack& attack = wave.Get<ZombieAttack>();
    // Twelve seconds: the fourth spawn is due at 10.5 and a fifth not before 13.5, so the count is
    // exactly 4. The cap of 10 on screen is never reached.
    for (int frame = 1; frame <= 60 * 12; ++frame)
    {
        const int before = attack.SpawnedCount();
        wave.Frame();
        if (attack.SpawnedCount() > before) spawnFrames.push_back(frame);
    }
    // Delays 2, 2.5, 3, 3: at about 2, 4.5, 7.5 and 10.5 seconds. A timer fires in the first frame it
    // reaches its delay (float sums of 1/60 may take one frame more) and starts again from 0.
    ASSERT_EQ(spawnFrames.size(), 4u);
    const float delays[] = {2.0f, 2.5f, 3.0f, 3.0f};
    for (std::size_t i = 0; i < 4; ++i)
    {
        // Measured from the previous spawn, so late frames do not add up: spawns at frames 120 and
        // 270, say, give 150 / 60 = 2.5. The tolerance of 1.5 frames leaves room for the one extra
        // frame.
        const int since = i == 0 ? 0 : spawnFrames[i - 1];
        EXPECT_NEAR((spawnFrames[i] - since) / 60.0f, delays[i], 1.5f / 60.0f) << i;
    }
}

TEST(ZombieWave, WithOneOnScreenTheNextZombieWaitsForTheWholeStack)
{
    WaveScene wave({Row{.enemiesOnLevel = 2, .maxOnScreen = 1, .chances = {0, 100, 0, 0}}});
    wave.level->StartLevel();
    const ZombieAttack& attack = wave.Get<ZombieAttack>();
    wave.Frames(61);
    ASSERT_EQ(attack.SpawnedCount(), 1);
    OnlyZombie(wave).Hit(HitType::OneShot, 0); // two Size1 children follow
    // Two seconds, twice the delay, so only the cap of 1 can be holding the next zombie back. The
    // cap counts split children too: 2 are on screen, then 1, and the next zombie comes only at 0.
    wave.Frames(120);
    EXPECT_EQ(attack.SpawnedCount(), 1);
    EXPECT_EQ(attack.EnemiesOnScreen(), 2);
    wave.Zombies().front()->Hit(HitType::OneShot, 0);
    wave.Frames(120);
    EXPECT_EQ(attack.SpawnedCount(), 1);
    wave.Zombies().front()->Hit(HitType::OneShot, 0);
    wave.Frame(); // the delay has long passed: sent at once
    EXPECT_EQ(attack.SpawnedCount(), 2);
}

TEST(ZombieWave, AResetRemovesEveryZombieSilentlyAndTheNextStartDrawsAgain)
{
    WaveScene wave({Row{.enemiesOnLevel = 3, .chances = {0, 0, 100, 0}}});
    wave.level->StartLevel();
    wave.Frames(61 * 2);
    ZombieAttack& attack = wave.Get<ZombieAttack>();
    ASSERT_EQ(attack.SpawnedCount(), 2);
    wave.Zombies().front()->Hit(HitType::OneShot, 0); // a split: three on screen
    // Made after the hit, so that kill is not counted and whatever the log holds comes from the
    // reset or later.
    WaveLog log(*EventsBus::Instance());

    wave.level->LoseLevel();
    wave.level->ResetToDefault();
    EXPECT_TRUE(wave.Zombies().empty());
    wave.Frames(2);
    EXPECT_EQ(log.kills, 0);
    EXPECT_TRUE(log.progress.empty());
    EXPECT_EQ(attack.State(), AttackState::Sleep);
    EXPECT_EQ(attack.EnemiesOnScreen(), 0);
    // More than three delays long, enough for the unsent third zombie if the attack were still
    // awake. The spawned count stays 2, as the reset does not clear it.
    wave.Frames(200);
    EXPECT_EQ(attack.SpawnedCount(), 2); // asleep: nothing more is sent

    wave.level->StartLevel();
    // All three again, not the one left over from before, with 3 * 7 = 21 deaths as the target.
    EXPECT_EQ(attack.ZombiesToSend(), 3);
    EXPECT_EQ(attack.TargetZombiesCount(), 21);
    EXPECT_EQ(attack.KilledZombiesCount(), 0);
}

TEST(ZombieWave, TheBonusDrawIsMadeOnlyWhenTheBoxCouldComeAndNeverOnABossLevel)
{
    std::vector<Row> rows(5, Row{.enemiesOnLevel = 1, .chances = {100, 0, 0, 0}, .bonusDropChance = 50});
    WaveScene wave(rows);
    PlayableEntitySpawner& spawner = wave.Get<PlayableEntitySpawner>();
    wave.level->StartLevel();
    // Sizes are drawn over [0, 100) too when a level starts, so the counts are compared just
    // around each spawn.
    const int before = wave.random.DrawsOf(0, 100);
    spawner.SpawnEntity(WaveScene::ZombieTemplate, 0.95f, 0.8f); // past the clamp, still drawn
    EXPECT_EQ(wave.random.DrawsOf(0, 100), before + 1);

    // Level 1 plus four wins leads to level 5, the boss level, which is why there are five rows.
    for (int won = 0; won < 4; ++won)
    {
        wave.level->CompleteLevel();
        wave.level->StartLevel();
    }
    ASSERT_TRUE(wave.level->IsBossLevel());
    const int onBoss = wave.random.DrawsOf(0, 100);
    // Early progress and a chance of 50 would allow a draw on a normal level, so the unchanged
    // count is due to the boss level alone.
    EXPECT_NE(dynamic_cast<Zombie*>(&spawner.SpawnEntity(WaveScene::ZombieTemplate, 0.0f, 0.0f)), nullptr);
    EXPECT_EQ(wave.random.DrawsOf(0, 100), onBoss);
}

} // namespace Veltmoor::Testing

namespace Veltmoor::Testing
{

TEST(ZombieWave, WithABoxSourceACertainDrawSendsOneBoxAtATimeThreeALevelAndNoneLate)
{
    // A chance of 100 wins on every draw over [0, 100), and an unscripted draw gives 0.
    WaveScene wave({Row{.enemiesOnLevel = 20, .chances = {100, 0, 0, 0}, .bonusDropChance = 100}});
    PlayableEntitySpawner& spawner = wave.Get<PlayableEntitySpawner>();
    const auto isBox = [](BaseEnemy& e) { return dynamic_cast<TestBox*>(&e) != nullptr; };
    wave.level->StartLevel();
    EXPECT_FALSE(isBox(spawner.SpawnEntity(WaveScene::ZombieTemplate, 0.0f, 0.8f))) << "no source, no box";

    TestBoxSource source(wave.scene);
    spawner.SetBonusBoxSource(&source);
    for (int box = 0; box < PlayableEntitySpawner::MaxBonusesPerLevel; ++box)
    {
        // Each round makes a box, finds that a second request gets no box while the first is
        // alive, then destroys the first to make room for the next.
        BaseEnemy& first = spawner.SpawnEntity(WaveScene::ZombieTemplate, 0.5f, 0.8f);
        ASSERT_TRUE(isBox(first));
        EXPECT_FALSE(isBox(spawner.SpawnEntity(WaveScene::ZombieTemplate, 0.5f, 0.8f)))
            << "one box at a time";
        first.TryDestroy();
        wave.Frame();
    }
    // Destroying a box does not lower this count, so three made in turn use up the level's
    // allowance.
    EXPECT_EQ(spawner.SpawnedBonus(), 3);
    EXPECT_FALSE(isBox(spawner.SpawnEntity(WaveScene::ZombieTemplate, 0.5f, 0.8f))) << "three a level";

    wave.level->CompleteLevel();
    wave.level->StartLevel();
    EXPECT_EQ(spawner.SpawnedBonus(), 0);
    const int draws = wave.random.DrawsOf(0, 100);
    // The second argument is checked against the third, and the limit itself still passes: 0.81
    // draws but brings no box, while 0.8 brings one.
    EXPECT_FALSE(isBox(spawner.SpawnEntity(WaveScene::ZombieTemplate, 0.81f, 0.8f)))
        << "too late in the wave";
    EXPECT_EQ(wave.random.DrawsOf(0, 100), draws + 1) << "drawn all the same";
    EXPECT_TRUE(isBox(spawner.SpawnEntity(WaveScene::ZombieTemplate, 0.8f, 0.8f)));
    // The source is declared after wave and so destroyed before it; the spawner must not be left
    // holding its address.
    spawner.SetBonusBoxSource(nullptr);
}

} // namespace Veltmoor::Testing
