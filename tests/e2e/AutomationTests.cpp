// What the automation reads of a running game: the state dump's rules and the temporary tap-to-start.
#include "content/StateDump.h"
#include "game/foundation/GameCameraData.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
using Testing::Launch;

TEST(StateDump, ABodyHasLeftTheArenaOnlyWhenItsCentreIsPastTheEdgeByMoreThanItsSize)
{
    Platform::Testing::TempDir saves;
    Launch run(saves.Path());
    const GameCameraData& screen = run.Game().Context().Container()->Resolve<GameCameraData>();
    const float w = screen.HalfScreenWidth(), h = screen.HalfScreenHeight();
    ASSERT_GT(w, 0.0f);
    auto box = [&](float x, float y)
    {
        Platform::GameObject& go = run.Scene().CreateObject("probe");
        go.GetTransform().SetPosition({x, y, 0});
        go.AddComponent<Platform::Rigidbody>();
        go.AddComponent<Platform::BoxCollider>(Platform::Vector2{1.0f, 1.0f}); // half a unit each way
    };
    box(0, 0);             // in the playfield
    box(0, h + 5.0f);      // thrown above the screen: still in play
    box(0, -h - 0.4f);     // sunk into the ground by less than its size
    box(w + 0.4f, 0);      // overlapping the right wall
    box(0, -h - 0.6f);     // out below
    box(w + 0.6f, 0);      // out right
    box(-w - 0.6f, -2.0f); // out left

    const nlohmann::json dump = StateDump::Build(run.Engine(), run.Game());
    EXPECT_EQ(dump["bodies"]["count"], 7);
    EXPECT_EQ(dump["bodies"]["outOfArena"], 3);
    EXPECT_EQ(dump["frames"], 1);
}

TEST(TapToStart, ATapOnUiLeavesTheLevelWaitingAndATapBesideItStartsIt)
{
    Platform::Testing::TempDir saves;
    Launch run(saves.Path());
    Platform::UiFactory ui(run.Scene());
    Platform::Canvas& canvas = ui.OverlayCanvas("Panel Canvas");
    Platform::RectTransform& panel = ui.Element(Platform::RectTransform::Of(canvas.GetGameObject()), "Panel");
    panel.Place({0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {}); // the lower half of the screen
    ui.TapArea(panel, "Blocker");
    run.Frames(1);
    const Platform::Vector2 screen = run.Engine().Ui().ScreenSize();
    auto tap = [&](float y)
    {
        run.Engine().GetInput().PointerDown(0, {screen.x * 0.5f, screen.y * y});
        run.Engine().GetInput().PointerUp(0, {screen.x * 0.5f, screen.y * y});
        run.Frames(1);
    };

    tap(0.8f);
    EXPECT_EQ(run.CurrentLevel().LevelState(), LevelState::Prepare);
    tap(0.2f);
    EXPECT_EQ(run.CurrentLevel().LevelState(), LevelState::Game);
}

TEST(TapToStart, StartsOncePerResetSoABossIsAnnouncedOnce)
{
    Platform::Testing::TempDir saves;
    Launch run(saves.Path());
    Level& level = run.CurrentLevel();
    const Platform::Vector2 screen = run.Engine().Ui().ScreenSize();
    auto tap = [&]
    {
        run.Engine().GetInput().PointerDown(0, screen * 0.5f);
        run.Engine().GetInput().PointerUp(0, screen * 0.5f);
        run.Frames(1);
    };
    for (int won = 0; won < 4; ++won)
    {
        tap();
        ASSERT_EQ(level.LevelState(), LevelState::Game) << "level " << level.CurrentLevel();
        level.CompleteLevel();
        level.ResetToDefault();
    }
    int announced = 0;
    struct Counter
    {
        int* n;
        void Count() { ++*n; }
    } counter{&announced};
    const Platform::Connection watch = level.OnBossPreparing().Connect<&Counter::Count>(&counter);
    tap();
    tap(); // the boss level waits in Prepare while its boss comes: this tap is not a second start
    EXPECT_EQ(level.CurrentLevel(), 5);
    EXPECT_EQ(announced, 1);
}

// After a loss a tap closes the lost level and the next one starts it again; after a win a tap brings the
// next level from its save. The lift of the finger that was steering when the level ended is no tap.
TEST(TapToStart, ATapAfterALossOrAWinGoesOnToTheNextAttemptButTheSteeringFingerDoesNot)
{
    Platform::Testing::TempDir saves;
    Launch run(saves.Path());
    Platform::Input& input = run.Engine().GetInput();
    const Platform::Vector2 at = run.Engine().Ui().ScreenSize() * 0.4f;
    auto tap = [&]
    {
        input.PointerDown(0, at);
        input.PointerUp(0, at);
        run.Frames(1);
    };
    // The level ends while the finger is held; lifting it must leave the end screen up.
    auto endHolding = [&](void (Level::*end)())
    {
        input.PointerDown(0, at);
        run.Frames(1);
        (run.CurrentLevel().*end)();
        run.Frames(1);
        input.PointerUp(0, at);
        run.Frames(1);
    };

    tap();
    ASSERT_EQ(run.CurrentLevel().LevelState(), LevelState::Game);
    endHolding(&Level::LoseLevel);
    EXPECT_EQ(run.CurrentLevel().LevelState(), LevelState::Lose);
    tap();
    EXPECT_EQ(run.CurrentLevel().LevelState(), LevelState::Prepare);
    EXPECT_EQ(run.CurrentLevel().Data().AttemptsOnLevel(), 1);
    tap();
    ASSERT_EQ(run.CurrentLevel().LevelState(), LevelState::Game) << "the lost level is played again";
    EXPECT_EQ(run.CurrentLevel().CurrentLevel(), 1);

    const Level* won = &run.CurrentLevel();
    int winShown = 0;
    struct Counter
    {
        int* n;
        void Count() { ++*n; }
    } counter{&winShown};
    const Platform::Connection watch = run.CurrentLevel().OnLevelWin().Connect<&Counter::Count>(&counter);
    endHolding(&Level::CompleteLevel);
    EXPECT_EQ(run.CurrentLevel().LevelState(), LevelState::Win);
    EXPECT_EQ(winShown, 1) << "the reward screens are over at once";
    tap();
    run.Frames(1); // the scene reloads at the end of the tap's frame
    Level& next = run.CurrentLevel();
    EXPECT_NE(&next, won) << "the scene was built anew";
    EXPECT_EQ(next.LevelState(), LevelState::Prepare);
    EXPECT_EQ(next.CurrentLevel(), 2);
    tap();
    EXPECT_EQ(next.LevelState(), LevelState::Game);
    EXPECT_EQ(next.CurrentLevel(), 2);
}

} // namespace Veltmoor
