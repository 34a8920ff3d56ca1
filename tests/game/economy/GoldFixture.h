/*
 * Wires the real gold classes together without a window and leaves chance to the test. The
 * constructor builds them in the order they depend on each other, from scene and physics through
 * the purse and upgrades to the spawner and the holder. A test then queues random draws, sends a
 * kill over the event bus, takes coins with Collect and lets time pass with Frame. The queue of
 * draws is shared by everything that rolls, so draws must be pushed in the order they will be
 * used.
 */
#pragma once
// The level's gold over a headless scene: a level, the purse, upgrades, the gold drop and spawner over
// a scripted random source, a coin and a label template built like the game's, and the gold holder, for
// the tests of the gold and of what pays from it.
#include "game/balance/BulletsPerSecondProvider.h"
#include "game/balance/FirepowerProvider.h"
#include "game/balance/GoldProvider.h"
#include "game/balance/LevelProvider.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/DenominationHolder.h"
#include "game/economy/DenominationPool.h"
#include "game/economy/GoldDrop.h"
#include "game/economy/GoldHolder.h"
#include "game/economy/GoldHolderSettings.h"
#include "game/economy/GoldPool.h"
#include "game/economy/GoldSettings.h"
#include "game/economy/GoldSpawner.h"
#include "game/economy/Upgrades.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/SmallZombieKilledEvent.h"
#include "game/level/Level.h"
#include "platform/core/TypeId.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/ScriptedRandom.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Veltmoor::Testing
{

constexpr int TurretLayer = 13;
constexpr int PickupsLayer = 18;
constexpr float Dt = 1.0f / 60.0f;

/// Resolves what the test lends it, whoever asks.
class LendingInjector final : public Platform::Injector
{
public:
    // The key is the type the reference is declared with, not the object's real class, so a
    // derived object must be cast to the interface that will be asked for, such as IAds. Only the
    // address is kept: the object must outlive its use, and lending the same type again replaces
    // the first.
    template <typename T> void Lend(T& object) { objects[Platform::TypeIdOf<T>()] = &object; }
    // The pointer travels as void*, so the caller must read it back as exactly the type it asked
    // for. A type that was not lent gives null.
    void* TryResolve(Platform::TypeId type, Platform::TypeId) override
    {
        const auto it = objects.find(type);
        return it == objects.end() ? nullptr : it->second;
    }
    std::string NameOf(Platform::TypeId) const override { return "a type the test did not lend"; }

private:
    std::unordered_map<Platform::TypeId, void*> objects;
};

/// A gold row: the eight face weights in column order, then coins per kill, drop chance and bonus gold.
inline SheetEntry GoldRow(std::vector<int> faces, int perZombie, int dropChance, int bonusGold)
{
    // Cells are read by position. With eight weights the row has 14 cells; a shorter list would
    // shift the coins, the chance and the bonus into the wrong columns.
    SheetEntry row{"1"};
    for (int weight : faces)
        row.push_back(std::to_string(weight));
    row.push_back(std::to_string(perZombie));
    row.push_back(std::to_string(dropChance));
    row.push_back("10");
    row.push_back(std::to_string(bonusGold));
    row.push_back("1.0");
    return row;
}

// Later members hold references to earlier ones, and members are destroyed in reverse order, so a
// new member belongs below everything it refers to.
struct GoldFixture
{
    Platform::Time time;
    Platform::PhysicsWorld world;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    LevelProvider levelRows;
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    std::unique_ptr<::Veltmoor::Level> level;
    UpgradesSettings upgradesSettings;
    BulletsPerSecondProvider bulletRows;
    FirepowerProvider firepowerRows;
    GoldProvider goldRows;
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    std::unique_ptr<CurrenciesVault> vault;
    std::unique_ptr<Upgrades> upgrades;
    std::unique_ptr<GoldDrop> goldDrop;
    GoldSettings goldSettings;
    GoldHolderSettings holderSettings;
    ScriptedRandom random;
    Platform::Camera* camera = nullptr;
    // No camera, only the half width and half height of the visible field: a coin born at x 6 is
    // past the edge at 5.4, one born at 0 is inside.
    GameCameraData cameraData{nullptr, 5.4f, 9.6f};
    // The pools are components that the scene owns, so these are plain pointers and are not
    // deleted here.
    GoldPool* pool = nullptr;
    DenominationPool* labelPool = nullptr;
    std::unique_ptr<Platform::Factory<Gold>> factory;
    std::unique_ptr<Platform::Factory<Denomination>> labelFactory;
    std::unique_ptr<GoldSpawner> spawner;
    std::unique_ptr<GoldHolder> holder;
    std::unique_ptr<DenominationHolder> labels;
    LendingInjector injector;

    explicit GoldFixture(const SheetEntry& goldRow, int purse = 0)
    {
        // The physics world must be known to the scene before the first collider or body is
        // created.
        scene.SetSystem<Platform::PhysicsWorld>(&world);
        // Fixed updates run from inside the physics step, which is why Frame never calls them
        // itself.
        world.SetStepCallback(
            Platform::PhysicsWorld::StepCallback::Bind<&Platform::Scene::RunFixedUpdate>(&scene));
        // Coins pass through each other, so the several coins of one kill cannot knock each other
        // off their paths.
        world.SetLayersCollide(PickupsLayer, PickupsLayer, false);
        // Three levels that differ only in their number, so a test can win one and start the next
        // under the same conditions.
        levelRows.Import({{"1", "11", "3", "0", "10", "20", "40", "80", "70", "30", "0", "0", "5", "3"},
                          {"2", "11", "3", "0", "10", "20", "40", "80", "70", "30", "0", "0", "5", "3"},
                          {"3", "11", "3", "0", "10", "20", "40", "80", "70", "30", "0", "0", "5", "3"}});
        level =
            std::make_unique<::Veltmoor::Level>(levelSettings, levelRows, temp.Folder(), analytics, scene);
        upgradesSettings.saveLoadSettings = SaveLoadSettings("Upgrades");
        upgradesSettings.bulletsPerSecondSettings.upgradeType = UpgradeType::BulletsPerSecond;
        upgradesSettings.firepowerSettings.upgradeType = UpgradeType::Firepower;
        upgradesSettings.goldDropSettings.upgradeType = UpgradeType::GoldDrop;
        upgradesSettings.offlineRevenueSettings.upgradeType = UpgradeType::OfflineRevenue;
        bulletRows.Import({{"1", "2", "50"}});
        firepowerRows.Import({{"1", "3", "100"}});
        goldRows.Import({goldRow});
        vault = std::make_unique<CurrenciesVault>(vaultSettings, temp.Folder());
        // Skipped for an empty purse because adding 0 would still write the file. The money is put
        // in before the gold holder exists, so it counts as savings and not as gold of the level.
        if (purse > 0) vault->AddCurrency(CurrencyType::Gold, purse);
        upgrades = std::make_unique<Upgrades>(upgradesSettings, bulletRows, firepowerRows, goldRows, *vault,
                                              temp.Folder());
        goldDrop = std::make_unique<GoldDrop>(*upgrades, upgradesSettings, goldRows);
        goldDrop->Initialize();
        std::vector<GoldData> faces;
        // Every face gets its settings, so a test may put weight on any column of the gold row.
        for (GoldType face : GoldTypesInColumnOrder)
            faces.emplace_back(face, 3, Platform::Color::Hex(0xFFCC33));
        goldSettings = GoldSettings(faces);
        // A shower therefore uses four face draws, and a test that starts one pushes four. With
        // the factor of 3 further down, 50 gold collected makes an offer of 150.
        holderSettings.fakeGoldCount = 4;
        holderSettings.fakeGoldTime = 0.5f;
        holderSettings.bonusGoldMultiplier = 3;
        holderSettings.adsId = "gold_offer";

        scene.RegisterTemplate("TestCoin",
                               [](Platform::GameObject& root)
                               {
                                   root.SetLayer(PickupsLayer);
                                   auto& sprite = root.AddComponent<Platform::SpriteRenderer>();
                                   auto& body = root.AddComponent<Platform::Rigidbody>();
                                   auto& disc = root.AddComponent<Platform::CircleCollider>(0.25f);
                                   // The smaller disc is the solid one. The wider one is a
                                   // trigger: it reports what it overlaps without pushing it, so
                                   // the turret is noticed slightly before the coin would bounce
                                   // off.
                                   auto& reach = root.AddComponent<Platform::CircleCollider>(0.4f);
                                   reach.SetTrigger(true);
                                   auto& coin = root.AddComponent<Gold>();
                                   coin.SetParts(body, {&disc, &reach}, sprite);
                                   // Tells the coin which layer may collect it; an object on
                                   // another layer does not take it.
                                   coin.SetCollectorLayer(TurretLayer);
                               });
        scene.RegisterTemplate(
            "TestLabel", [](Platform::GameObject& root)
            { root.AddComponent<Denomination>().SetText(root.AddComponent<Platform::TextRenderer>()); });
        pool = &scene.CreateObject("Gold Pool").AddComponent<GoldPool>();
        labelPool = &scene.CreateObject("Label Pool").AddComponent<DenominationPool>();
        // The empty callback means that a new coin needs no more setup than its template gives it.
        factory = std::make_unique<Platform::Factory<Gold>>(scene, "TestCoin", [](Gold&) {});
        labelFactory =
            std::make_unique<Platform::Factory<Denomination>>(scene, "TestLabel", [](Denomination&) {});
        spawner = std::make_unique<GoldSpawner>(*upgrades, *goldDrop, *level, *pool, *factory, goldSettings,
                                                cameraData, random);
        holder = std::make_unique<GoldHolder>(holderSettings, *level, *goldDrop, *vault, *spawner, scene);
        // The holder must be initialized before the first kill or level start, or it would not be
        // there to hear of it.
        holder->Initialize();
        labels = std::make_unique<DenominationHolder>(*labelPool, *labelFactory);
    }
    // Undone in the reverse order of building, while the level, the purse and the scene are all
    // still alive.
    ~GoldFixture()
    {
        labels->Dispose();
        holder->Dispose();
        spawner->Dispose();
    }

    // The order is that of a real frame. The time must advance first because the physics step
    // reads it, and the end of the frame comes last because destroyed objects are only cleared
    // away there.
    void Frame()
    {
        time.BeginFrame(Dt);
        world.Simulate(time);
        scene.RunUpdate();
        scene.RunLateUpdate();
        scene.FlushEndOfFrame();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    /// A kill whose drop roll is `dropDraw`, then one face draw per coin.
    void Kill(int dropDraw, std::vector<int> faceDraws, Platform::Vector2 at = {0, 0})
    {
        // The drop roll is used before the faces, so Kill(0, {0, 51, 81}) passes the roll with 0
        // and leaves one draw for each of three coins. Give as many faces as the gold row has
        // coins per kill.
        random.Push(dropDraw);
        for (int draw : faceDraws)
            random.Push(draw);
        // The bus calls its listeners at once, so the coins are already on the field when Kill
        // returns.
        EventsBus::Instance()->Notify(SmallZombieKilledEvent(at));
    }
    /// The coin on the field worth `worth`, as the turret touching it would take it.
    Gold& Collect(int worth)
    {
        // If several coins have the same worth, the first on the field is taken. There must be at
        // least one.
        const auto& field = holder->UnpickedGold();
        const auto it =
            std::find_if(field.begin(), field.end(), [worth](Gold* c) { return c->Worth() == worth; });
        EXPECT_NE(it, field.end()) << "no coin worth " << worth << " on the field";
        // The coin is taken out of the iterator before the next call, because losing control moves
        // it from the unpicked to the picked list and the iterator would no longer hold.
        Gold& coin = **it;
        coin.ChangeControl(false);
        return coin;
    }
    // Reads what has really been paid in, which lags behind the holder's running total until the
    // level ends.
    int Purse() { return vault->GetCurrency(CurrencyType::Gold); }
};

} // namespace Veltmoor::Testing
