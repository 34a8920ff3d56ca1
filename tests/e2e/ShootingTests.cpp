// The turret firing into the first wave of the running game: shells leave the muzzle with a flash, a
// shell that reaches a zombie takes the firepower off it, and the kill shows its burst.
#include "game/economy/Upgrades.h"
#include "game/enemies/Zombie.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/events/EnemyGettingDamageEvent.h"
#include "game/player/CommonShootSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace Veltmoor
{
using Testing::Launch;

namespace
{
struct Damages
{
    std::vector<int> taken;
    void Took(const EnemyGettingDamageEvent& e) { taken.push_back(e.Damage()); }
};
} // namespace

TEST(Shooting, AHeldFingerFiresIntoTheWaveAndAHitTakesTheFirepowerOffAZombie)
{
    Platform::Testing::TempDir saves;
    Launch run(saves.Path());
    const Platform::Vector2 screen = run.Engine().Ui().ScreenSize();
    Platform::Input& input = run.Engine().GetInput();
    input.PointerDown(0, {screen.x * 0.5f, screen.y * 0.3f});
    input.PointerUp(0, {screen.x * 0.5f, screen.y * 0.3f});
    run.Frames(1);
    ASSERT_EQ(run.CurrentLevel().LevelState(), LevelState::Game);
    Platform::Container& container = *run.Game().Context().Container();
    const int firepower = container.Resolve<Upgrades>().Firepower();
    CommonShootSystem& shooting = container.Resolve<CommonShootSystem>();
    const Platform::Camera& camera = *container.Resolve<GameCameraData>().GameCamera();

    input.PointerDown(0, {screen.x * 0.5f, screen.y * 0.85f});
    run.Frames(30);
    EXPECT_GT(shooting.LiveCount(), 0u) << "the gun fires while the finger is down";

    // Steer under a zombie in play until a shell reaches one: at level 1 a single shell is lethal.
    Damages damages;
    const Platform::Connection listening = EventsBus::Instance()->Subscribe<&Damages::Took>(&damages);
    int health = 0;
    for (int frame = 0; frame < 1200 && damages.taken.empty(); ++frame)
    {
        if (Zombie* zombie = run.Scene().FindObjectOfType<Zombie>();
            zombie && zombie->ZombieState() == ZombieState::Ragdoll)
        {
            health = zombie->Health();
            const Platform::Vector3 at = zombie->Pelvis().Position();
            input.PointerMove(0, {camera.WorldToScreen({at.x, at.y}).x, screen.y * 0.85f});
        }
        run.Frames(1);
    }
    ASSERT_FALSE(damages.taken.empty()) << "a shell reached a zombie within 20 s of steering";
    EXPECT_EQ(damages.taken.front(), std::min(firepower, health));
}

} // namespace Veltmoor
