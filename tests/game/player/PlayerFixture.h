#pragma once
// A headless scene with real physics, tweens and fingers for the player: a test injector standing in for
// the container, a level over a temporary save folder, a small turret template built like the game's (its
// hit box as wide as the test asks), and the player's object laid out as the game scene lays it out.
#include "game/balance/LevelProvider.h"
#include "game/economy/CurrenciesVault.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/SeededRandom.h"
#include "game/foundation/SingletonHome.h"
#include "game/level/Level.h"
#include "game/level/flow/SecondChance.h"
#include "game/level/flow/SecondChanceSettings.h"
#include "game/player/FingerTracker.h"
#include "game/player/GraphicHolder.h"
#include "game/player/Player.h"
#include "game/player/PlayerIdleTween.h"
#include "game/player/PlayerIdleTweenSettings.h"
#include "game/player/PlayerObserver.h"
#include "game/player/PlayerSettings.h"
#include "game/player/Turret.h"
#include "game/player/TurretCreator.h"
#include "game/player/TurretHolder.h"
#include "game/player/YellowTurretAnimations.h"
#include "game/store/PacksSettings.h"
#include "platform/core/TypeId.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "tests/game/foundation/TempDataFolder.h"
#include "tests/game/level/flow/SecondChanceNeeds.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Veltmoor::Testing
{

/// Resolves the types a test lends it, whoever asks.
class PlayerInjector final : public Platform::Injector
{
public:
    template <typename T> void Lend(T& object) { objects[Platform::TypeIdOf<T>()] = &object; }
    void* TryResolve(Platform::TypeId type, Platform::TypeId) override
    {
        const auto it = objects.find(type);
        return it == objects.end() ? nullptr : it->second;
    }
    std::string NameOf(Platform::TypeId) const override { return "a type the test did not lend"; }

private:
    std::unordered_map<Platform::TypeId, void*> objects;
};

struct PlayerFixture
{
    static constexpr float H = 5.4f; // half the screen's width, world units
    static constexpr float GroundY = -7.6f;
    static constexpr float Dt = 1.0f / 60.0f;

    Platform::Time time;
    Platform::PhysicsWorld world;
    Platform::TweenManager tweens;
    Platform::Input input;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    PlayerInjector injector;
    TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    LevelProvider provider;
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    std::unique_ptr<Level> level;
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    std::unique_ptr<CurrenciesVault> vault;
    SecondChanceSettings secondChanceSettings;
    PacksSettings packs;
    SeededRandom random{7};
    Testing::SecondChanceNeeds secondChanceNeeds{scene, temp.Folder()};
    std::unique_ptr<SecondChance> secondChance;
    Platform::Camera* camera = nullptr;
    GameCameraData cameraData;
    PlayerSettings settings{HitableType::Player, 0, 5, 1, 0.1f};
    PlayerIdleTweenSettings idleSettings{-2.0f, 2.0f, 1.0f};
    FingerTracker tracker{scene};
    TurretCreator creator{scene};
    float turretWidth = 1.0f; // the test turret's hit box
    Player* player = nullptr;

    PlayerFixture()
    {
        scene.SetSystem<Platform::PhysicsWorld>(&world);
        scene.SetSystem<Platform::TweenManager>(&tweens);
        scene.SetSystem<Platform::Input>(&input);
        world.SetStepCallback(
            Platform::PhysicsWorld::StepCallback::Bind<&Platform::Scene::RunFixedUpdate>(&scene));
        provider.Import({{"1", "11", "3", "0", "10", "20", "40", "80", "70", "30", "0", "0", "5", "3"}});
        level = std::make_unique<Level>(levelSettings, provider, temp.Folder(), analytics, scene);
        vault = std::make_unique<CurrenciesVault>(vaultSettings, temp.Folder());
        secondChance =
            std::make_unique<SecondChance>(*level, secondChanceSettings, *vault, packs, random,
                                           secondChanceNeeds.timeScale, secondChanceNeeds.tutorial);
        // The camera's viewport stays the reference 1080 x 1920 pixels: 100 pixels per world unit.
        camera = &scene.CreateObject("Camera").AddComponent<Platform::Camera>();
        camera->orthographicSize = 9.6f;
        cameraData = GameCameraData(camera, H, 9.6f);
        injector.Lend(*level);
        injector.Lend(*secondChance);
        injector.Lend(cameraData);
        injector.Lend(settings);
        injector.Lend(idleSettings);
        injector.Lend(tracker);
        injector.Lend(creator);
        scene.SetInjector(&injector);
        scene.RegisterTemplate("TestTurret", [this](Platform::GameObject& root) { BuildTurret(root); });
        EventsBus::Instance();
    }

    /// The player's object as the game scene builds it, with the test turret.
    Player& MakePlayer()
    {
        Platform::Scene::ConstructionScope scope(scene);
        Platform::GameObject& go = scene.CreateObject("Player");
        go.GetTransform().SetPosition({0.0f, GroundY, 0.0f});
        auto& holder = go.AddComponent<TurretHolder>();
        holder.SetStartTurret("TestTurret");
        player = &go.AddComponent<Player>();
        player->SetTurretHolder(holder);
        auto& sway = go.AddComponent<PlayerIdleTween>();
        sway.SetTurretHolder(holder);
        go.AddComponent<PlayerObserver>().SetParts(*player, sway);
        return *player;
    }

    /// A root with the hit box (turretWidth x 1), a graphic with a body and a barrel, the muzzle on top.
    void BuildTurret(Platform::GameObject& root)
    {
        auto& box = root.AddComponent<Platform::BoxCollider>(Platform::Vector2{turretWidth, 1.0f},
                                                             Platform::Vector2{0.0f, 0.5f});
        box.SetTrigger(true);
        Platform::GameObject& graphic = scene.CreateObject("Graphic", &root);
        Platform::GameObject& body = scene.CreateObject("Body", &graphic);
        Platform::GameObject& gun = scene.CreateObject("Gun", &graphic);
        gun.GetTransform().SetLocalPosition({0.0f, 0.8f, 0.0f});
        Platform::GameObject& muzzle = scene.CreateObject("ShootPoint", &gun);
        muzzle.GetTransform().SetLocalPosition({0.0f, 0.6f, 0.0f});
        std::vector<Platform::SpriteRenderer*> skins{&body.AddComponent<Platform::SpriteRenderer>(),
                                                     &gun.AddComponent<Platform::SpriteRenderer>()};
        auto& holder = root.AddComponent<GraphicHolder>();
        holder.SetParts(box, graphic, skins);
        auto& animations = root.AddComponent<YellowTurretAnimations>();
        TurretAnimations::Setup setup;
        setup.gun = &gun.GetTransform();
        setup.downGunPositionY = 0.6f;
        setup.shootParticlesParent = &muzzle.GetTransform();
        setup.flashTexture = 7;
        setup.deadEffectTime = 0.75f;
        setup.deadFlickEffectTime = 0.25f;
        animations.Configure(setup);
        root.AddComponent<Turret>().SetParts(holder, animations, muzzle.GetTransform());
    }

    /// A finger at world x `x` (down if none is, else moved there); no argument lifts it.
    void Finger(float x)
    {
        const Platform::Vector2 at{(x / H + 1.0f) * 540.0f, 1700.0f};
        if (input.AnyDown())
            input.PointerMove(0, at);
        else
            input.PointerDown(0, at);
    }
    void Lift()
    {
        input.PointerUp(0, input.Fingers().empty() ? Platform::Vector2{} : input.Fingers()[0].position);
    }

    /// One frame in the frame loop's order; the container's tick (the finger tracker) after Update.
    void Frame(float dt = Dt)
    {
        time.BeginFrame(dt);
        world.Simulate(time);
        scene.RunUpdate();
        tracker.Tick();
        scene.RunLateUpdate();
        scene.RunRoutines();
        tweens.Update(time);
        scene.FlushEndOfFrame();
        input.EndFrame();
    }
    void Frames(int n, float dt = Dt)
    {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }

    float X() const { return player->GetTransform().Position().x; }
    void StartLevel()
    {
        level->StartLevel();
        Frame();
    }
};

} // namespace Veltmoor::Testing
