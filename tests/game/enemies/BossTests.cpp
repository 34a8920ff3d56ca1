// The boss fight over the wave's scene: which boss a level gets, the fly-in before play, damage as score
// and progress, the one death that completes the level and pays the reward, a reset that leaves nothing
// behind, and the third kind's chain and its travel along it.
#include "game/enemies/Boss.h"
#include "game/enemies/BossAttack.h"
#include "game/enemies/BossAttackView.h"
#include "game/enemies/FirstBoss.h"
#include "game/enemies/HitableObjectsHolder.h"
#include "game/enemies/MovePoints.h"
#include "game/enemies/SecondBoss.h"
#include "game/enemies/ThirdBoss.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/AddingCurrencyEvent.h"
#include "game/foundation/events/EnemyGettingDamageEvent.h"
#include "game/foundation/events/LevelProgressEvent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "tests/game/enemies/WaveScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Veltmoor::Testing
{
namespace
{

// What the fight tells the rest of the game.
struct FightLog
{
    // Connects to the wave's own BossAttack and level as well as to the bus, so the wave must
    // exist first. Declared after the wave in a test, the log is also destroyed before it.
    explicit FightLog(WaveScene& wave)
    {
        EventsBus& bus = *EventsBus::Instance();
        connections.push_back(bus.Subscribe<&FightLog::Damage>(this));
        connections.push_back(bus.Subscribe<&FightLog::Progress>(this));
        connections.push_back(bus.Subscribe<&FightLog::Currency>(this));
        connections.push_back(wave.Get<BossAttack>().OnBossDead().Connect<&FightLog::Dead>(this));
        connections.push_back(wave.level->OnRewarding().Connect<&FightLog::Rewarding>(this));
    }
    void Damage(const EnemyGettingDamageEvent& e) { damage.push_back(e.Damage()); }
    void Progress(const LevelProgressEvent& e) { progress.push_back(e.Progress()); }
    void Currency(const AddingCurrencyEvent& e) { crystals += e.Count(); }
    void Dead(Platform::Vector3) { ++deaths; }
    void Rewarding() { ++completions; }

    std::vector<int> damage;
    std::vector<float> progress;
    int crystals = 0, deaths = 0, completions = 0;
    // Declared last, so the connections are destroyed before the vectors that the handlers write
    // to.
    std::vector<Platform::Connection> connections;
};

// Levels 1 to 4 won at once, then level 5 started: its boss is made and flies in.
std::vector<Row> BossRows(Row boss)
{
    std::vector<Row> rows(4, Row{.enemiesOnLevel = 1, .chances = {100, 0, 0, 0}});
    rows.push_back(boss);
    return rows;
}

void ToBossLevel(WaveScene& wave)
{
    // Five starts and four completions in all: each completion moves the level up by one, and the
    // last start opens level 5. No frame is run here, so the caller sees the fly-in from its
    // beginning.
    wave.level->StartLevel();
    for (int won = 0; won < 4; ++won)
    {
        wave.level->CompleteLevel();
        wave.level->StartLevel();
    }
}

// Frames until `done` holds; false if it never does within `limit` frames.
bool FramesUntil(WaveScene& wave, const std::function<bool()>& done, int limit = 2000)
{
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame and one met by the last frame still counts. At 60 frames a second the
    // default limit allows about 33 seconds.
    for (int i = 0; i < limit; ++i)
    {
        if (done()) return true;
        wave.Frame();
    }
    return done();
}

int CountOf(const WaveScene& wave, const std::string& name)
{
    const auto& events = wave.analytics.Events();
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
}

TEST(BossAttack, TheBossListIsWalkedOneEntryPerBossLevel)
{
    struct Case
    {
        int bosses, level, entry;
    };
    // The entries follow (level / 5 - 1) modulo the number of bosses. With 3 bosses, level 15
    // gives 3 - 1 = 2, and level 20 gives 4 - 1 = 3, which wraps to 0.
    const Case cases[] = {{3, 5, 0}, {3, 10, 1}, {3, 15, 2}, {3, 20, 0}, {3, 25, 1},
                          {2, 5, 0}, {2, 10, 1}, {2, 15, 0}, {1, 5, 0},  {1, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(BossAttack::BossIndex(c.level, c.bosses), c.entry)
            << c.bosses << " bosses, level " << c.level;
}

TEST(BossAttack, TheFightStartsAfterTheFlyInAndTheKillingHitCompletesTheLevelOnce)
{
    WaveScene wave(BossRows(Row{.maxOnScreen = 2, .chances = {100, 0, 0, 0}, .bossHp = 100, .crystals = 7}));
    FightLog log(wave);
    HitableObjectsHolder& registry = wave.Get<HitableObjectsHolder>();
    BossAttack& attack = wave.Get<BossAttack>();
    ToBossLevel(wave);
    const int earlierWins = log.completions;

    Boss* boss = attack.CurrentBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_STREQ(boss->KindName(), "FirstBoss");
    EXPECT_EQ(boss->Health(), 100);
    // Flying in: nothing drives it yet, it is no target, and the level has not started.
    wave.Frames(10);
    EXPECT_EQ(attack.State(), AttackState::Sleep);
    EXPECT_EQ(registry.GetRandomEnemy(), nullptr);
    EXPECT_NE(wave.level->LevelState(), LevelState::Game);

    ASSERT_TRUE(FramesUntil(
        wave, [&] { return attack.State() == AttackState::Active; }, 60));
    EXPECT_EQ(wave.level->LevelState(), LevelState::Game);
    EXPECT_EQ(registry.GetRandomEnemy(), boss);
    // Waits until the boss has both a stack and a shell out, so that the kill happens with zombies
    // and shells in play and their removal can be checked.
    ASSERT_TRUE(FramesUntil(
        wave, [&] { return boss->StacksCount() == 1 && boss->ShellsCount() > 0; }, 120));

    boss->Hit(HitType::Normal, 30);
    EXPECT_EQ(log.damage, std::vector<int>{30});
    ASSERT_EQ(log.progress.size(), 1u);
    EXPECT_FLOAT_EQ(log.progress[0], 0.3f);

    boss->Hit(HitType::Normal, 500); // takes what is left
    boss->Hit(HitType::Normal, 10);  // the same physics step: no more damage, no second death
    boss->Hit(HitType::OneShot, 0);
    // The hit of 500 met 100 - 30 = 70 health and is reported as 70; the two hits after the death
    // report nothing.
    EXPECT_EQ(log.damage, (std::vector<int>{30, 70}));
    EXPECT_FLOAT_EQ(log.progress.back(), 1.0f);
    EXPECT_EQ(log.deaths, 1);
    EXPECT_EQ(log.completions - earlierWins, 1);
    EXPECT_EQ(log.crystals, 7);
    EXPECT_EQ(CountOf(wave, "level:5:complete"), 1);
    EXPECT_EQ(wave.level->LevelState(), LevelState::Win);
    // Gone from the registry before the end of the frame; its zombies and shells with it.
    EXPECT_EQ(registry.Count(), 0u);
    EXPECT_EQ(attack.CurrentBoss(), nullptr);
    wave.Frame();
    EXPECT_TRUE(wave.Zombies().empty());
    EXPECT_EQ(attack.State(), AttackState::Sleep);
}

TEST(BossAttack, AResetMidFightRemovesBossPathZombiesAndShellsWithoutRewardOrCompletion)
{
    WaveScene wave(BossRows(Row{.maxOnScreen = 2, .chances = {100, 0, 0, 0}, .bossHp = 100, .crystals = 7}));
    FightLog log(wave);
    HitableObjectsHolder& registry = wave.Get<HitableObjectsHolder>();
    BossAttack& attack = wave.Get<BossAttack>();
    ToBossLevel(wave);
    const int earlierWins = log.completions;
    auto* boss = dynamic_cast<FirstBoss*>(attack.CurrentBoss());
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(FramesUntil(
        wave, [&] { return boss->StacksCount() == 1 && boss->ShellsCount() > 0; }, 300));
    boss->Hit(HitType::Normal, 40);
    // Handles are used because both objects die during the test: a handle reads null once its
    // target is gone, whereas the plain boss pointer must not be used after the next frame.
    Platform::Handle<Boss> bossHandle(*boss);
    Platform::Handle<MovePoints> path(boss->Path());
    ASSERT_NE(path.Get(), nullptr);

    wave.level->ResetToDefault();
    EXPECT_EQ(registry.Count(), 0u); // at once, not at the end of the frame
    EXPECT_EQ(attack.CurrentBoss(), nullptr);
    EXPECT_EQ(attack.State(), AttackState::Sleep);
    wave.Frame();
    EXPECT_EQ(bossHandle.Get(), nullptr);
    EXPECT_EQ(path.Get(), nullptr);
    EXPECT_TRUE(wave.Zombies().empty());
    // Breaking off with 40 damage done is no death: no dead event, no further win and no crystals,
    // and the level stays at 5 to be tried again.
    EXPECT_EQ(log.deaths, 0);
    EXPECT_EQ(log.completions, earlierWins);
    EXPECT_EQ(log.crystals, 0);
    EXPECT_EQ(wave.level->Data().Level(), 5);

    // The next attempt gets a fresh boss at full health.
    wave.level->StartLevel();
    ASSERT_NE(attack.CurrentBoss(), nullptr);
    EXPECT_EQ(attack.CurrentBoss()->Health(), 100);
}

TEST(FirstBoss, ThrowsOnlyInsideItsRectangleAtOnceOnReEntryAndNeverPastTheCap)
{
    WaveScene wave(BossRows(Row{.maxOnScreen = 2, .chances = {100, 0, 0, 0}, .bossHp = 100}));
    // Set before the boss is made. The rectangle's left side is x = 0.5, the border that the
    // checks below use.
    wave.firstBossSettings.SetBounds(0.0f, 10.0f, 0.5f, 3.0f); // the right part of its path only
    BossAttack& attack = wave.Get<BossAttack>();
    ToBossLevel(wave);
    Boss* boss = attack.CurrentBoss();
    ASSERT_TRUE(FramesUntil(
        wave, [&] { return attack.State() == AttackState::Active; }, 60));
    // It heads left first: well past its spawn delay before it comes back into the rectangle.
    bool wasOutside = false;
    for (int frame = 0; frame < 600 && boss->StacksCount() == 0; ++frame)
    {
        // Read before the frame moves the boss, so wasOutside speaks only of positions held before
        // the throw.
        const bool inside = boss->GetTransform().Position().x >= 0.5f;
        wasOutside = wasOutside || !inside;
        wave.Frame();
        if (boss->StacksCount() == 0) continue;
        EXPECT_TRUE(wasOutside);
        EXPECT_GE(boss->GetTransform().Position().x, 0.5f);
        // At 2 units a second the boss moves 1/30 of a unit a frame, so the first throw has to
        // come by about x = 0.534, on its first frame inside. A delay that began only on entry
        // would put the throw farther in.
        EXPECT_LT(boss->GetTransform().Position().x, 0.5f + 2.0f / 60.0f + 1e-3f) << "the timer kept running";
    }
    // The loop also ends after 600 frames without a throw, and then none of its checks would have
    // run.
    ASSERT_EQ(boss->StacksCount(), 1);
    wave.Frames(600); // its zombies live on: two stacks, never a third
    EXPECT_EQ(boss->StacksCount(), 2);
}

TEST(SecondBoss, VolleysStopAtTheCapAndItsShellsComeAVolleyDelayApartThenWaitTheShootDelay)
{
    WaveScene wave(BossRows(Row{.maxOnScreen = 2, .chances = {100, 0, 0, 0}, .bossHp = 100}));
    // A list of one makes this kind the boss of level 5, since BossIndex(5, 1) is 0. It has to be
    // set before ToBossLevel makes the boss.
    wave.bossAttackSettings.SetBosses({{WaveScene::SecondBossTemplate, {0, 2, 0}}});
    BossAttack& attack = wave.Get<BossAttack>();
    ToBossLevel(wave);
    auto* boss = dynamic_cast<SecondBoss*>(attack.CurrentBoss());
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(FramesUntil(
        wave, [&] { return attack.State() == AttackState::Active; }, 60));

    std::vector<int> shots; // the frames at which a shell left
    int frame = 0;
    // Only a rise above the highest count so far is noted, so a shell that disappears is not taken
    // for a shot. Two shells in the same frame would give one entry and upset the spacing checked
    // below.
    for (int shells = 0; frame < 200; ++frame, wave.Frame())
        if (boss->ShellsCount() > shells)
        {
            shells = boss->ShellsCount();
            shots.push_back(frame);
        }
    ASSERT_GE(shots.size(), 3u);
    // At 60 frames a second 0.1 s is 6 frames and 1.1 s is 66. The slack of a frame or two allows
    // for delays that run out between frames.
    EXPECT_NEAR(shots[1] - shots[0], 6, 1) << "two shoot points: one volley of two, 0.1 s apart";
    EXPECT_NEAR(shots[2] - shots[1], 66, 2) << "then the 1 s shoot delay and the first 0.1 s of the next";
    EXPECT_EQ(boss->StacksCount(), 2);
    EXPECT_FALSE(boss->IsZombieVolley());
}

TEST(ThirdBoss, TheChainIsAUAroundTheScreenInsetByTheBossBox)
{
    // The box takes 5 - 1 = 4 from the sides and 9 - 1.5 = 7.5 from the top. The lower points take
    // no inset in height and stand at -0.42 * 9 = -3.78.
    const float w = 5.0f, h = 9.0f, low = -0.42f * h;
    const std::vector<ThirdBossPoint> chain = ThirdBoss::BuildChain(w, h, {1.0f, 1.5f});
    // Entries 0 and 5 are the same bottom middle place, the two ends of the chain. The upper
    // corners allow zombies and the lower ones shells; the middle allows neither.
    const ThirdBossPoint expected[] = {
        {{0.0f, low}, BossSide::DownMiddle, false, false}, {{-4.0f, low}, BossSide::LeftDown, false, true},
        {{-4.0f, 7.5f}, BossSide::UpLeft, true, false},    {{4.0f, 7.5f}, BossSide::UpRight, true, false},
        {{4.0f, low}, BossSide::RightDown, false, true},   {{0.0f, low}, BossSide::DownMiddle, false, false},
    };
    ASSERT_EQ(chain.size(), std::size(expected));
    for (std::size_t i = 0; i < chain.size(); ++i)
    {
        EXPECT_NEAR(chain[i].pointPosition.x, expected[i].pointPosition.x, 1e-4f) << i;
        EXPECT_NEAR(chain[i].pointPosition.y, expected[i].pointPosition.y, 1e-4f) << i;
        EXPECT_EQ(chain[i].side, expected[i].side) << i;
        EXPECT_EQ(chain[i].volleyZombieAvailable, expected[i].volleyZombieAvailable) << i;
        EXPECT_EQ(chain[i].volleyShellsAvailable, expected[i].volleyShellsAvailable) << i;
    }
}

TEST(ThirdBoss, GoesDownTheLeftFiringOnceThenPausesWithClosedEyesAndTurnsBack)
{
    WaveScene wave(BossRows(Row{.maxOnScreen = 2, .chances = {100, 0, 0, 0}, .bossHp = 100}));
    wave.bossAttackSettings.SetBosses({{WaveScene::ThirdBossTemplate, {0, 2, 0}}});
    BossAttack& attack = wave.Get<BossAttack>();
    ToBossLevel(wave);
    auto* boss = dynamic_cast<ThirdBoss*>(attack.CurrentBoss());
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(FramesUntil(
        wave, [&] { return attack.State() == AttackState::Active; }, 120));
    // In the chain of the test above, index 2 is the upper left corner, 1 the lower left and 0 the
    // bottom middle, so the index counts down on this side.
    EXPECT_EQ(boss->CurrentPointIndex(), 2);

    ASSERT_TRUE(FramesUntil(wave, [&] { return boss->CurrentPointIndex() == 1; }));
    EXPECT_EQ(boss->ShellsCount(), 0); // the top edge throws zombies, never shells
    // Half a unit below y = 0 the crossing is over, so a volley fired more than once on the way
    // would show as more than 2 shells.
    ASSERT_TRUE(FramesUntil(wave, [&] { return boss->GetTransform().Position().y < -0.5f; }));
    EXPECT_EQ(boss->ShellsCount(), 2); // its right-hand shoot points, once, while crossing y = 0

    ASSERT_TRUE(FramesUntil(wave, [&] { return boss->IsMoveDelay(); }));
    EXPECT_EQ(boss->CurrentPointIndex(), 0);
    EXPECT_FALSE(boss->EyesOpen());
    const Platform::Vector3 pausedAt = boss->GetTransform().Position();
    wave.Frames(10);
    EXPECT_EQ(boss->GetTransform().Position().x, pausedAt.x);

    ASSERT_TRUE(FramesUntil(
        wave, [&] { return !boss->IsMoveDelay(); }, 60));
    EXPECT_TRUE(boss->EyesOpen());
    wave.Frames(10);
    // Index 0 is an end of the chain: the boss heads for index 1 again instead of going on to the
    // right-hand side through index 5.
    EXPECT_EQ(boss->CurrentPointIndex(), 1);
    EXPECT_LT(boss->GetTransform().Position().x, pausedAt.x); // back toward the left corner
}

} // namespace
} // namespace Veltmoor::Testing
