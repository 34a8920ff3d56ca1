/*
 * Gives a bonus test a level, scene templates, holders and a scripted random source, which the
 * test then drives by calling Frame or Frames. Boxes, spawner and bonus choice share the one
 * random member, so values queued in it steer them all, in the order they ask. The clock moves
 * only inside Frame, so shields, timers and tweens stand still between calls. Members are declared
 * in the order they depend on each other: a later one may refer to an earlier one, and destruction
 * in reverse drops the user first. Larger fixtures derive from this one and add templates of their
 * own.
 */
#pragma once
// A headless scene for the bonus boxes and their pickups: real physics and routines, a level over a
// temporary save folder, a box and a pickup template built like the game's, the spawner the box holder
// plugs into, and the holders and the bonus choice wired by hand over three drop-chance rows.
#include "game/balance/LevelProvider.h"
#include "game/balance/RemoteDropChanceSettings.h"
#include "game/bonuses/BonusBoxHolder.h"
#include "game/bonuses/BonusBoxSettings.h"
#include "game/bonuses/BonusBoxTween.h"
#include "game/bonuses/BonusBoxView.h"
#include "game/bonuses/BonusFactory.h"
#include "game/bonuses/BonusFactorySettings.h"
#include "game/bonuses/BonusStrategy.h"
#include "game/bonuses/BonusView.h"
#include "game/bonuses/BonusesHolder.h"
#include "game/enemies/HealthBarView.h"
#include "game/enemies/PlayableEntitySpawner.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/SingletonHome.h"
#include "game/level/Level.h"
#include "game/level/LevelSettings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <deque>
#include <memory>
#include <vector>

namespace Veltmoor::Testing
{

/// Plays back integer draws given in order (then the range's low end) and remembers every range asked.
class RecordingRandom final : public RandomSource
{
public:
    // Values come back as they stand, with no check against the range asked, so a test must queue
    // ones that make sense for the expected calls.
    std::deque<int> draws;
    // Holds integer calls only; float draws leave no entry. Clear it to look at one draw alone.
    std::vector<std::pair<int, int>> asked;

    // The range is recorded before the queue is looked at, so a call is seen even when nothing is
    // queued. With draws {15}, a first Range(0, 39) gives 15 and a second gives 0.
    int Range(int min, int maxExclusive) override
    {
        asked.emplace_back(min, maxExclusive);
        if (draws.empty()) return min;
        const int v = draws.front();
        draws.pop_front();
        return v;
    }
    // The low end every time, so a test can work out a random position or size by hand.
    float Range(float min, float) override { return min; }
};

struct BonusesFixture
{
    static constexpr float Dt = 1.0f / 60.0f;
    static constexpr Platform::TextureId Skins[3] = {11, 12, 13}; // whole, cracked, about to break

    Platform::Time time;
    Platform::PhysicsWorld world;
    Platform::TweenManager tweens;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    LevelProvider provider;
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    // The level and the holders below are pointers because they can only be made in the
    // constructor body, once the systems are set and the provider has its table.
    std::unique_ptr<Level> level;
    RecordingRandom random;
    BonusBoxSettings boxSettings;
    BonusFactorySettings factorySettings;
    // The weights add up to 39, the upper bound of a draw with no row left out; 15 then lands in
    // the second row and 35 in the third. A name without an entry in factorySettings makes
    // BonusFactory throw.
    std::vector<RemoteDropChanceSettings> rows{{"Gold", 14}, {"TripleShot", 18}, {"SecondTurret", 7}};
    // The fixture registers no template under this name; the factory is here because the spawner's
    // constructor takes one.
    Platform::Factory<HealthBarView> healthBars{scene, "NoHealthBar", {}};
    // The lambda reaches boxSettings through this when it runs, so the constructor can still fill
    // the settings after the factory exists.
    Platform::Factory<BonusBoxView> boxFactory{
        scene, "TestBox", [this](BonusBoxView& box) { box.Construct(boxSettings, random); }};
    BonusFactory::PickupFactory pickupFactory{scene, "TestPickup", &BonusFactory::PickupFactory::CallInit};
    BonusBoxSpawnPoints spawnPoints;
    std::unique_ptr<PlayableEntitySpawner> spawner;
    std::unique_ptr<BonusFactory> bonusFactory;
    std::unique_ptr<BonusesHolder> bonuses;
    std::unique_ptr<BonusBoxHolder> boxes;

    BonusesFixture()
    {
        scene.SetSystem<Platform::PhysicsWorld>(&world);
        scene.SetSystem<Platform::TweenManager>(&tweens);
        // Frame makes no fixed update call itself: they run as the world's step callback, from
        // inside Simulate. Without this line, fixed updates would not run in these tests.
        world.SetStepCallback(
            Platform::PhysicsWorld::StepCallback::Bind<&Platform::Scene::RunFixedUpdate>(&scene));
        provider.Import({{"1", "11", "3", "0", "10", "20", "40", "80", "70", "30", "0", "0", "100", "3"}});
        level = std::make_unique<Level>(levelSettings, provider, temp.Folder(), analytics, scene);

        boxSettings.maxHealth = 2;
        boxSettings.minHealthForShaking = 1;
        // PastShield turns this into frames: 0.1 s at Dt is about 6, and the 2 added there make up
        // for the cut to a whole number, so the wait outlasts the shield.
        boxSettings.shieldTime = 0.1f;
        boxSettings.incrementChangeSize = {0.1f, 0.1f, 0};
        boxSettings.upBounceByFloor = MinMax(6, 8);
        // The first numbers run from maxHealth down to 0, so change the two together.
        boxSettings.boxViewStates = {{2, "", Skins[0]}, {1, "", Skins[1]}, {0, "", Skins[2]}};
        // Same order as rows, so that a row's index is also the index of its settings.
        for (const BonusType type : {BonusType::Gold, BonusType::TripleShot, BonusType::SecondTurret})
        {
            BonusSettings bonus;
            bonus.bonusType = type;
            // The strategy name is the type's name plus "Bonus", as in "GoldBonus"; the bare
            // "Gold" gives null.
            bonus.bonusStrategy = BonusSettings::MakeStrategy(std::string(NameOf(type)) + "Bonus");
            // A different skin for each type lets a test tell from the sprite which row made a
            // pickup: SecondTurret shows 27.
            bonus.skin = 20 + static_cast<int>(type);
            factorySettings.bonuses.push_back(std::move(bonus));
        }

        scene.RegisterTemplate("TestBox",
                               [](Platform::GameObject& root)
                               {
                                   root.SetTag("Dead Zone");
                                   auto& body = root.AddComponent<Platform::Rigidbody>();
                                   body.SetUseGravity(false);
                                   root.AddComponent<Platform::BoxCollider>(Platform::Vector2{1, 1});
                                   // The sprite sits on a child because the tween is given that
                                   // child's transform, while the body and collider stay on the
                                   // root.
                                   Platform::GameObject& graphic =
                                       root.GetScene().CreateObject("Graphic", &root);
                                   auto& sprite = graphic.AddComponent<Platform::SpriteRenderer>();
                                   auto& tween = root.AddComponent<BonusBoxTween>();
                                   tween.Setup(graphic.GetTransform(), {0.1f, 0.1f, 0}, 10, 90);
                                   root.AddComponent<BonusBoxView>().SetParts(body, sprite, tween);
                               });
        scene.RegisterTemplate("TestPickup",
                               [](Platform::GameObject& root)
                               {
                                   root.AddComponent<Platform::Rigidbody>();
                                   root.AddComponent<Platform::CircleCollider>(0.4f);
                                   root.AddComponent<BonusView>().SetParts(
                                       root.AddComponent<Platform::SpriteRenderer>());
                               });
        // One point only, so the choice of a spawn place is settled without a scripted draw.
        Platform::GameObject& point = scene.CreateObject("Box Spawn");
        point.GetTransform().SetPosition({-6.0f, 2.0f, 0});
        spawnPoints.points.push_back(&point.GetTransform());

        // Each of these takes references to the ones before it, so the order can't change: the box
        // holder needs both the bonuses holder and the spawner.
        spawner = std::make_unique<PlayableEntitySpawner>(scene, healthBars, *level, random);
        bonusFactory = std::make_unique<BonusFactory>(factorySettings, rows, pickupFactory, random);
        bonuses = std::make_unique<BonusesHolder>(*level, *bonusFactory, scene);
        boxes = std::make_unique<BonusBoxHolder>(*bonuses, boxFactory, spawnPoints, *spawner, random, scene);
    }

    ~BonusesFixture()
    {
        // Runs while all members are still alive, and lets go of the boxes first, since their
        // holder refers to the bonuses holder.
        boxes->Dispose();
        bonuses->Dispose();
    }

    /// A box as the spawner asks for it, switched to physics when `falling`.
    BonusBoxView& Box(bool falling = true)
    {
        // The cast holds because boxFactory, which the box holder was given, makes BonusBoxView
        // objects.
        auto& box = static_cast<BonusBoxView&>(boxes->CreateBonusBox());
        if (falling) box.AddPhysics();
        return box;
    }

    // One game frame. The clock goes first so that everything after it sees the new time, and the
    // flush goes last, after the steps that may still use an object. Only the box holder is ticked
    // here; a derived fixture with its own ticking object must do that itself, as MissileFixture
    // does in Step.
    void Frame(float dt = Dt)
    {
        time.BeginFrame(dt);
        world.Simulate(time);
        scene.RunUpdate();
        boxes->Tick();
        scene.RunLateUpdate();
        scene.RunRoutines();
        tweens.Update(time);
        scene.FlushEndOfFrame();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    /// Game time past a shield, so the next hit counts.
    void PastShield() { Frames(static_cast<int>(boxSettings.shieldTime / Dt) + 2); }
};

} // namespace Veltmoor::Testing
