// The player shell's template among the game's physics layers: it hits a body in play with its firepower,
// and neither it nor the turret's laser ever touches the player's own turret.
#include "content/physics/PhysicsLayers.h"
#include "content/templates/PlayerShell.h"
#include "content/templates/YellowTurret.h"
#include "game/enemies/IHit.h"
#include "game/foundation/SingletonHome.h"
#include "game/player/LaserGun.h"
#include "game/player/PlayerShell.h"
#include "game/player/PlayerShellSettings.h"
#include "game/player/ShootSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using namespace Veltmoor;
using namespace Veltmoor::Platform;

namespace
{

// Stands in for both sides of a hit: the turret's owner and the zombie carry the same component
// and both report the Player type, so that type cannot explain why one is hurt and the other
// spared.
class Struck final : public Component, public IHit
{
public:
    ::Veltmoor::HitableType HitableType() const override { return ::Veltmoor::HitableType::Player; }
    int Health() const override { return health; }
    int MaxHealth() const override { return 100; }
    // A OneShot takes whatever health is left and ignores the damage figure, so it ends at exactly
    // 0; other hits subtract their damage with no floor, so health can go negative.
    void Hit(HitType type, int damage) override { health -= type == HitType::OneShot ? health : damage; }
    int health = 100;
};

struct ShellStage : ::testing::Test
{
    // Declaration order matters: the scene is built from time and the home from the scene, and
    // reverse destruction ends the scene before the world and clock it was given.
    Time time;
    PhysicsWorld world;
    Scene scene{time};
    SingletonHome home{scene};
    TextureStore textures;
    PlayerShellSettings settings;

    ShellStage()
    {
        scene.SetSystem<PhysicsWorld>(&world);
        world.SetLayers(PhysicsLayers::Matrix());
        Templates::PlayerShell::Register(scene, textures);
        Templates::YellowTurret::Register(scene, textures);
        // Shell() passes these settings to Initialize, so they are filled in before a test can
        // create a shell.
        settings.Set(Templates::PlayerShell::Name, textures.FindByName("shell_core"), {}, 10.0f, nullptr);
    }

    /// The turret as the game holds it: under an object that takes every hit its tree reports.
    Struck& Turret()
    {
        GameObject& holder = scene.CreateObject("Player");
        auto& struck = holder.AddComponent<Struck>();
        scene.Instantiate(Templates::YellowTurret::Name, &holder);
        return struck;
    }
    /// A body in play at (x, y), as a zombie's limb is.
    Struck& InPlay(float x, float y)
    {
        GameObject& go = scene.CreateObject("Limb");
        go.SetLayer(PhysicsLayers::InPlay);
        go.GetTransform().SetPosition({x, y, 0});
        go.AddComponent<BoxCollider>(Vector2{0.6f, 0.6f}, Vector2{});
        return go.AddComponent<Struck>();
    }
    PlayerShell& Shell(float x, float y, int firepower)
    {
        auto& shell = *scene.Instantiate(Templates::PlayerShell::Name).GetComponent<PlayerShell>();
        shell.Initialize(settings, {0, 1, 0}, firepower);
        shell.GetTransform().SetPosition({x, y, 0});
        return shell;
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            // The clock advances first because the simulation reads it; the flush closes each
            // frame before the next step starts.
            time.BeginFrame(1.0f / 60.0f);
            world.Simulate(time);
            scene.FlushEndOfFrame();
        }
    }
};

TEST_F(ShellStage, AShellInsideTheTurretPassesItAndOneInAZombieTakesItsFirepower)
{
    Struck& turret = Turret();
    Struck& zombie = InPlay(3.0f, 4.0f);
    // Both shells start already overlapping their targets, so two steps are enough and no flight
    // is needed. The turret stands around the origin because its holder is never moved.
    PlayerShell& inTurret = Shell(0.0f, 0.6f, 7);
    PlayerShell& inZombie = Shell(3.0f, 4.0f, 7);
    Steps(2);
    EXPECT_EQ(turret.health, 100) << "a shell never touches the turret that fires it";
    EXPECT_TRUE(inTurret.GetGameObject().ActiveSelf());
    // 100 - 7 = 93: a second hit in the second step would leave 86, so this also checks that the
    // shell strikes once.
    EXPECT_EQ(zombie.health, 93);
    EXPECT_FALSE(inZombie.GetGameObject().ActiveSelf());
}

TEST_F(ShellStage, TheLaserBurnsABodyInPlayAndSparesItsTurret)
{
    Struck& turret = Turret();
    Struck& zombie = InPlay(0.0f, 2.5f);
    // The laser arrives with the turret template, so Turret() has to run before this search.
    LaserGun* laser = scene.FindObjectOfType<LaserGun>(true);
    ASSERT_NE(laser, nullptr);
    laser->Activate();
    Steps(2);
    // Exactly 0 is what a OneShot leaves; ordinary damage would have to add up to exactly 100.
    EXPECT_EQ(zombie.health, 0);
    EXPECT_EQ(turret.health, 100);
}

} // namespace
