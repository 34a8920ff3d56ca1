// The wave's content in the real scene: a stack cleared with effect leaves an explosion on each zombie,
// and the explosions clear themselves away.
#include "content/templates/Boom.h"
#include "content/templates/Zombie.h"
#include "game/balance/RemoteLevelSettings.h"
#include "game/enemies/PlayableEntitySpawner.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieStack.h"
#include "game/enemies/ZombieTypesSettings.h"
#include "platform/scene/GameObject.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
using Testing::Launch;

// Launches the game on a temporary save folder, takes its services from the container and builds a
// one-zombie stack by hand. Killing the stack must mark the zombie removed at once, while the
// blast is looked up by template name one frame later and again 180 frames after that.
TEST(WaveContent, AStackClearedWithEffectBlowsUpEachZombieAndTheBlastsGoAway)
{
    // Declared before the launch, so the folder is destroyed after the game that uses it.
    Platform::Testing::TempDir saves;
    Launch run(saves.Path());
    Platform::Container& services = *run.Game().Context().Container();
    auto& spawner = services.Resolve<PlayableEntitySpawner>();
    const RemoteLevelSettings row("test", 1, 1, 0, 0, 0,
                                  {{ZombieSizeType::Size1, 10}, {ZombieSizeType::Size2, 20}});
    Zombie& zombie = spawner.SpawnZombie(Templates::Zombie::Name);
    zombie.InitializeSettings(services.Resolve<ZombieTypesSettings>().GetZombieType(ZombieSizeType::Size2));
    zombie.GetTransform().SetPosition({1.0f, 2.0f, 0});
    zombie.Initialize(ZombieState::Ragdoll, 20);
    std::unique_ptr<ZombieStack> stack =
        services.Resolve<ZombieStack::Factory>().Create(row, zombie, Templates::Zombie::Name);
    run.Frames(1);

    stack->KillAllEnemies(true);
    EXPECT_TRUE(zombie.IsRemoved());
    run.Frames(1);
    Platform::GameObject* boom = run.Scene().Find(Templates::Boom::Name);
    // An ASSERT, because the next check dereferences the pointer.
    ASSERT_NE(boom, nullptr);
    // Only x is compared: the zombie died at 1, so 0.5 to 1.5 passes.
    EXPECT_NEAR(boom->GetTransform().Position().x, 1.0f, 0.5f);
    run.Frames(180);
    EXPECT_EQ(run.Scene().Find(Templates::Boom::Name), nullptr);
}

} // namespace Veltmoor
