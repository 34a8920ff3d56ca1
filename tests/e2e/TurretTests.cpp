// The player's turret in the running game: it sways on the idle playfield, and once a tap has started the
// level it follows a held finger to the screen's edge and no further; the dump reports it.
#include "content/StateDump.h"
#include "content/templates/Turret.h"
#include "game/foundation/GameCameraData.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
using Testing::Launch;

TEST(Turret, SwaysWhileIdleThenFollowsAHeldFingerToTheEdgeOfTheScreen)
{
    Platform::Testing::TempDir saves;
    Launch run(saves.Path());
    auto player = [&] { return StateDump::Build(run.Engine(), run.Game())["player"]; };
    ASSERT_TRUE(player()["alive"].get<bool>());
    const float start = player()["x"].get<float>();
    run.Frames(60);
    EXPECT_GT(player()["x"].get<float>(), start + 0.3f) << "the idle sway sets off to the right";

    const Platform::Vector2 screen = run.Engine().Ui().ScreenSize();
    Platform::Input& input = run.Engine().GetInput();
    input.PointerDown(0, {screen.x * 0.5f, screen.y * 0.3f});
    input.PointerUp(0, {screen.x * 0.5f, screen.y * 0.3f});
    run.Frames(1);
    ASSERT_EQ(run.CurrentLevel().LevelState(), LevelState::Game);

    input.PointerDown(0, {screen.x * 0.1f, screen.y * 0.85f});
    run.Frames(60);
    const float h = run.Game().Context().Container()->Resolve<GameCameraData>().HalfScreenWidth();
    const float e = Templates::Turret::HitBoxWidth / 2;
    EXPECT_LT(player()["x"].get<float>(), -h * 0.6f) << "it followed the finger to the left";
    input.PointerMove(0, {screen.x * 0.999f, screen.y * 0.85f});
    run.Frames(60);
    EXPECT_NEAR(player()["x"].get<float>(), h - e, 1e-4f) << "flush against the right edge, not past it";
    EXPECT_TRUE(player()["alive"].get<bool>());
}

} // namespace Veltmoor
