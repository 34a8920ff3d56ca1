// A boss level in the whole game: the boss flies in after the announcement, the turret's shells reach its
// kinematic body, the state dump shows it, and its death wins the level through the win sequence with the
// boss reward paid.
#include "content/StateDump.h"
#include "content/screens/RewardCase.h"
#include "game/economy/CurrenciesVault.h"
#include "game/enemies/Boss.h"
#include "game/enemies/BossAttack.h"
#include "game/enemies/BossShell.h"
#include "game/foundation/GameCameraData.h"
#include "game/level/flow/RouletteView.h"
#include "game/level/flow/WinGameView.h"
#include "game/player/Player.h"
#include "game/rewards/BossRewardCaseView.h"
#include "game/rewards/CommonRewardCaseView.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiText.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
using Testing::Launch;

TEST(BossFight, TheBossFliesInTakesTheTurretsShellsAndItsDeathWinsTheLevelWithItsCrystals)
{
    Platform::Testing::TempDir saves;
    Launch run(saves.Path());
    Level& level = run.CurrentLevel();
    Platform::Input& input = run.Engine().GetInput();
    const Platform::Vector2 screen = run.Engine().Ui().ScreenSize();
    // A press and release in the middle of the screen, then one frame for the game to act on it.
    auto tap = [&]
    {
        input.PointerDown(0, screen * 0.5f);
        input.PointerUp(0, screen * 0.5f);
        run.Frames(1);
    };
    // Each round starts a level with a tap, wins it directly and resets for the next. Four wins
    // take a new player from level 1 to 5, and the tap after the loop starts the boss level.
    for (int won = 0; won < 4; ++won)
    {
        tap();
        level.CompleteLevel();
        level.ResetToDefault();
    }
    tap();
    ASSERT_EQ(level.CurrentLevel(), 5);
    Platform::Container& services = *run.Game().Context().Container();
    BossAttack& attack = services.Resolve<BossAttack>();
    Boss* boss = attack.CurrentBoss();
    ASSERT_NE(boss, nullptr);
    // Taken before any shell is fired, so health and maximum must both equal the level's
    // configured boss health.
    const nlohmann::json flying = StateDump::Build(run.Engine(), run.Game())["boss"];
    EXPECT_EQ(flying["kind"], "FirstBoss");
    EXPECT_EQ(flying["health"], level.RemoteLevelSettings()->BossHp());
    EXPECT_EQ(flying["maxHealth"], level.RemoteLevelSettings()->BossHp());
    EXPECT_EQ(level.LevelState(), LevelState::Prepare) << "play waits for the fly-in";

    for (int frame = 0; frame < 600 && attack.State() != AttackState::Active; ++frame)
        run.Frames(1);
    ASSERT_EQ(attack.State(), AttackState::Active);
    EXPECT_EQ(level.LevelState(), LevelState::Game);

    // A finger kept under the boss: the turret follows it and fires.
    const Platform::Camera& camera = *services.Resolve<GameCameraData>().GameCamera();
    // Worked out anew on each call, because the boss moves: x follows its place on the screen,
    // while y stays at 0.8 of the screen height.
    const auto under = [&]
    {
        const Platform::Vector2 at = camera.WorldToScreen(boss->GetTransform().Position().XY());
        return Platform::Vector2{at.x, screen.y * 0.8f};
    };
    input.PointerDown(1, under());
    // Ends at the first loss of health, or after 120 frames if no shell lands, which the check
    // below then reports.
    for (int frame = 0; frame < 120 && boss->Health() == boss->MaxHealth(); ++frame)
    {
        input.PointerMove(1, under());
        run.Frames(1);
    }
    EXPECT_LT(boss->Health(), boss->MaxHealth()) << "the turret's shells reach the boss";
    // The finger is lifted before the kill, so no held pointer carries over into the win sequence
    // and its presses.
    input.PointerUp(1, under());
    run.Frames(1);

    CurrenciesVault& vault = services.Resolve<CurrenciesVault>();
    const int crystals = vault.GetCurrency(CurrencyType::Crystals);
    int wins = 0;
    // Connect takes a member function and an object to call it on, so a plain int needs this
    // wrapper. The signal is given the counter's address, so the counter must stay in place while
    // the connection is in use.
    struct Counter
    {
        int* n;
        void Count() { ++*n; }
    } counter{&wins};
    const Platform::Connection watch = level.OnLevelWin().Connect<&Counter::Count>(&counter);
    int roulettes = 0;
    Counter rouletteCounter{&roulettes};
    auto* roulette = run.Scene().FindObjectOfType<RouletteView>();
    ASSERT_NE(roulette, nullptr);
    const Platform::Connection watchRoulette =
        roulette->OnRouletteHid().Connect<&Counter::Count>(&rouletteCounter);
    // One call with zero damage kills the boss, since the hit type decides. No frame runs before
    // the next two checks: the win state and the crystals are there at once, and the case only
    // presents what is already paid.
    boss->Hit(HitType::OneShot, 0);
    EXPECT_EQ(level.LevelState(), LevelState::Win);
    EXPECT_EQ(vault.GetCurrency(CurrencyType::Crystals), crystals + level.RemoteLevelSettings()->Crystals());
    // The crystals come down in a case: the sequence waits until it is opened and closed.
    const auto* rewardCase = run.Scene().FindObjectOfType<BossRewardCaseView>();
    ASSERT_TRUE(rewardCase && rewardCase->CurrentCase());
    // The case takes time before it can be opened, and its buttons take time again after that, so
    // each press waits for its own condition.
    for (int frame = 0; frame < 300 && !rewardCase->CurrentCase()->CanOpen(); ++frame)
        run.Frames(1);
    ASSERT_TRUE(run.Press(Screens::RewardCase::BossCasePath));
    for (int frame = 0; frame < 300 && !rewardCase->CurrentCase()->ButtonsUsable(); ++frame)
        run.Frames(1);
    const auto* count = run.Scene().FindByPath("Reward Case Canvas/Boss Case/Prize/Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetComponent<Platform::UiText>()->Text(),
              "+" + std::to_string(level.RemoteLevelSettings()->Crystals()));
    ASSERT_TRUE(run.Press(Screens::RewardCase::BossClosePath));
    // The level has been in the Win state since the kill, but OnLevelWin fires only at the end of
    // the sequence, after the case is closed.
    for (int frame = 0; frame < 600 && wins == 0; ++frame)
        run.Frames(1);
    EXPECT_EQ(wins, 1) << "the win sequence ends once the boss reward is over";
    EXPECT_TRUE(run.Scene().FindObjectOfType<WinGameView>()->IsWaitingForNextLevel());
    EXPECT_EQ(roulettes, 0) << "a boss win has no roulette";
    EXPECT_TRUE(StateDump::Build(run.Engine(), run.Game())["boss"].is_null());
    // Winning level 5 has moved the saved progress on to the next level.
    EXPECT_EQ(level.Data().Level(), 6);
}

// A boss shell ends the run as a zombie's touch does when it reaches the turret; beside the turret it
// lands on the ground, which only hides it.
TEST(BossFight, ABossShellOnTheTurretLosesTheLevelAndOneOnTheGroundIsOnlyHidden)
{
    Platform::Testing::TempDir saves;
    Launch run(saves.Path());
    Level& level = run.CurrentLevel();
    level.StartLevel();
    run.Frames(2);
    ASSERT_EQ(level.LevelState(), LevelState::Game);
    const Player& player = run.Game().Context().Container()->Resolve<Player>();
    // A copy of the starting position. Both shots take their height from it, 3 units above the
    // turret.
    const Platform::Vector3 turret = player.GetTransform().Position();
    auto fire = [&](float x)
    {
        Platform::GameObject& object = run.Scene().Instantiate("BossShell");
        object.GetTransform().SetPosition({x, turret.y + 3.0f, 0.0f});
        auto& shell = *object.GetComponent<BossShell>();
        shell.Initialize(6.0f, {0, -1, 0}, 1);
        shell.Push({0.0f, -8.0f, 0.0f});
        // A handle instead of a reference, so the test can ask many frames later whether the shell
        // still exists.
        return Platform::Handle<BossShell>(shell);
    };
    // The miss goes 3.5 units towards the middle of the arena: a turret at x = 2 gives -1.5, one
    // at 0 gives 3.5. This keeps the shell off the side walls wherever the turret stands.
    const Platform::Handle<BossShell> aside = fire(turret.x > 0 ? turret.x - 3.5f : turret.x + 3.5f);
    run.Frames(90);
    // The object must still exist and yet be inactive: the shell is hidden, not destroyed.
    ASSERT_NE(aside.Get(), nullptr);
    EXPECT_TRUE(aside->IsHit()) << "it met the ground";
    EXPECT_FALSE(aside->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(level.LevelState(), LevelState::Game);

    // The turret's x is read afresh, since frames have passed since the copy was taken and this
    // shell has to hit.
    const Platform::Handle<BossShell> onTurret = fire(player.GetTransform().Position().x);
    run.Frames(60);
    EXPECT_NE(player.State(), Player::PlayerState::Alive);
    ASSERT_NE(onTurret.Get(), nullptr);
    EXPECT_FALSE(onTurret->GetGameObject().ActiveInHierarchy());
}

} // namespace Veltmoor
