// What the automation reads of a running game: the state dump's rules.
#include "content/StateDump.h"
#include "game/foundation/GameCameraData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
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

} // namespace Veltmoor
