// Zombies of every size made from the game's own template in the real game scene: thrown in, they tumble
// on the ground between the walls with their bars and shadows. Writes zombies_playfield.png to the working
// directory for a look.
#include "content/GameScene.h"
#include "content/templates/HealthBar.h"
#include "content/templates/Zombie.h"
#include "game/enemies/HealthBarView.h"
#include "game/enemies/Ragdoll.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieTypesSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/SettingsFolder.h"
#include "game/foundation/events/ZombieCreatorEvent.h"
#include "platform/device/DataFolder.h"
#include "platform/device/FakeBootClock.h"
#include "platform/device/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace Veltmoor
{
namespace
{
// Runs zombies through the real game scene on a headless, seeded engine and checks where their
// bodies go. Playfield owns the engine, the scene and its own set of zombie types, and has run one
// frame before a test adds anything. One test throws four sizes and bounds each body on each frame
// before taking the picture; the other lets a walker come in from the left and watches for its
// change of state.
const std::filesystem::path dataRoot = std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data";

struct Playfield
{
    /// `pixels`: draw into an offscreen surface, for a screenshot.
    Playfield(const std::filesystem::path& saves, bool pixels)
        : folder(*Platform::DataFolder::Open(saves)), preferences(folder), engine(Def(pixels)),
          game(engine, PlatformServices{folder, preferences, analytics, bootClock}, dataRoot),
          types(ZombieTypesSettings::Load(SettingsFolder(dataRoot / "settings")))
    {
        game.Load();
        // The fixture loads its own zombie types, so it must also bind them to the engine's clips
        // and textures before a zombie is given one.
        types.Bind(engine.Audio().Clips(), engine.Render().Textures());
        engine.RunFrame();
    }

    // Static because the initializer list calls it before the engine member exists.
    static Platform::EngineDef Def(bool pixels)
    {
        Platform::EngineDef def;
        def.headless = true;
        def.offscreenPixels = pixels;
        def.seed = 7;
        return def;
    }

    /// A falling zombie of `size` thrown from `at` with `velocity`, with its health bar.
    Zombie& Throw(ZombieSizeType size, Platform::Vector2 at, Platform::Vector2 velocity, int health)
    {
        Platform::Scene& scene = engine.GetScene();
        Zombie& zombie = *scene.Instantiate(Templates::Zombie::Name).GetComponent<Zombie>();
        HealthBarView& bar = *scene.Instantiate(Templates::HealthBar::Name).GetComponent<HealthBarView>();
        // The zombie and its bar are announced together before settings and health are given, so
        // listeners meet a zombie that is not yet initialized.
        EventsBus::Instance()->Notify(ZombieCreatorEvent(&zombie, &bar));
        zombie.InitializeSettings(types.GetZombieType(size));
        zombie.GetTransform().SetPosition({at, 0.0f});
        zombie.Initialize(ZombieState::Ragdoll, health);
        // The push comes last, once Initialize has put the zombie into the Ragdoll state.
        zombie.GetRagdoll().PushBySplit({velocity, 0.0f});
        return zombie;
    }

    // Members are built in this order, whatever the initializer list says: the folder before the
    // preferences that use it, and both before the game. Destruction runs backwards, so the game
    // goes before its engine.
    Platform::RecordingAnalytics analytics;
    Platform::DataFolder folder;
    Platform::PreferenceStore preferences;
    Platform::FakeBootClock bootClock;
    Platform::Engine engine;
    GameScene game;
    ZombieTypesSettings types;
};
} // namespace

TEST(ZombiesOnPlayfield, AllFourSizesTumbleInsideTheArenaWithBarsAndShadows)
{
    Platform::Testing::TempDir saves;
    Playfield field(saves.Path(), true);
    std::vector<Platform::Handle<Zombie>> zombies;
    const struct
    {
        ZombieSizeType size;
        float x, vx;
        int health;
    } throws[] = {{ZombieSizeType::Size1, -3.6f, 2.0f, 7},
                  {ZombieSizeType::Size2, -1.2f, -1.0f, 26},
                  {ZombieSizeType::Size3, 1.2f, 1.5f, 180},
                  {ZombieSizeType::Size4, 3.4f, -2.0f, 1500}};
    for (const auto& t : throws)
        zombies.push_back(field.Throw(t.size, {t.x, 2.0f}, {t.vx, 4.0f}, t.health).HandleOf<Zombie>());
    zombies[3]->Hit(HitType::Normal, 620);

    // The ground top is -9.6 + 2.016 = -7.584. With the margins below, a body may reach 5.9 to
    // either side and -8.184 downwards.
    const float w = 5.4f, groundTop = -9.6f + 0.21f * 9.6f;
    for (int frame = 0; frame < 600; ++frame)
    {
        field.engine.RunFrame();
        for (const auto& zombie : zombies)
            for (const Platform::Rigidbody* body : zombie->Rigidbodies())
            {
                const Platform::Vector2 p = body->Position();
                // An ASSERT ends the test at the first body out of bounds, instead of repeating
                // the failure for the frames that remain.
                ASSERT_LT(std::fabs(p.x), w + 0.5f) << "frame " << frame;
                ASSERT_GT(p.y, groundTop - 0.6f) << "frame " << frame;
            }
    }
    // This only asks for the picture; the next frame is the one captured, so the check has to come
    // after it.
    field.engine.CaptureNextFrame("zombies_playfield.png");
    field.engine.RunFrame();
    EXPECT_TRUE(field.engine.LastCaptureWritten());
}

TEST(ZombiesOnPlayfield, AWalkerFromBeyondTheLeftEdgeIsThrownInOnceAndStaysInside)
{
    Platform::Testing::TempDir saves;
    Playfield field(saves.Path(), false);
    Platform::Scene& scene = field.engine.GetScene();
    Zombie& zombie = *scene.Instantiate(Templates::Zombie::Name).GetComponent<Zombie>();
    zombie.InitializeSettings(field.types.GetZombieType(ZombieSizeType::Size3));
    // The start is 3.1 units beyond the left edge at -5.4.
    zombie.GetTransform().SetPosition({-8.5f, -6.2f, 0.0f});
    zombie.Initialize(ZombieState::Move, 40);
    const Platform::Handle<Zombie> handle = zombie.HandleOf<Zombie>();
    int launchedAt = -1;
    for (int frame = 0; frame < 600; ++frame)
    {
        field.engine.RunFrame();
        // Keeps the first frame seen in the Ragdoll state; -1 means it never came.
        if (launchedAt < 0 && handle->ZombieState() == ZombieState::Ragdoll) launchedAt = frame;
    }
    ASSERT_GE(launchedAt, 0) << "walked into the activator";
    EXPECT_EQ(scene.Find("RagdollZone"), nullptr) << "its zone left the activator and went";
    for (const Platform::Rigidbody* body : handle->Rigidbodies())
    {
        EXPECT_EQ(body->GetGameObject().Layer(), 12);
        // No side margin here, unlike the test above: this is checked once, after all 600 frames.
        EXPECT_LT(std::fabs(body->Position().x), 5.4f);
        EXPECT_GT(body->Position().y, -9.6f + 0.21f * 9.6f - 0.6f);
    }
}

} // namespace Veltmoor
