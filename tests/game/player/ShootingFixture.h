/*
 * Extends the player fixture with a working gun and laser, so that tests can fire real shells
 * through a pool and watch what they hit. The constructor sets the collision layers, fills one
 * upgrade row per provider, builds the economy services and registers the shell and turret
 * templates. MakeShootingPlayer must follow before anything is fired, since the volley service and
 * the turret creator need a player. The turret template then adds gun, beam and shooting
 * controller to the plain turret. Tests read the results from the volley counter, the pool, the
 * live shells and the hit recorders.
 */
#pragma once
// The player's fixture with shooting: a shell template (a 0.2 x 0.5 trigger), the shells' pool and
// factory, the volley service, upgrade tracks over rows the test picks, and a turret template that
// carries the gun, the laser and the shooting controller, wired by a turret factory with shooting.
#include "game/balance/BulletsPerSecondProvider.h"
#include "game/balance/FirepowerProvider.h"
#include "game/balance/GoldProvider.h"
#include "game/economy/BulletsPerSecond.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/Upgrades.h"
#include "game/foundation/Pool.h"
#include "game/foundation/events/ShootSoundEvent.h"
#include "game/player/CommonShootSystem.h"
#include "game/player/LaserGun.h"
#include "game/player/LaserGunSettings.h"
#include "game/player/PlayerGun.h"
#include "game/player/PlayerShellSettings.h"
#include "game/player/ShootSystem.h"
#include "tests/game/player/PlayerFixture.h"

#include <memory>
#include <string>

namespace Veltmoor::Testing
{

/// Something a weapon can hit, on the root of its own static box.
class HitRecorder final : public Platform::Component, public IHit
{
public:
    ::Veltmoor::HitableType HitableType() const override { return type; }
    int Health() const override { return health; }
    int MaxHealth() const override { return 10; }
    void Hit(HitType hitType, int damage) override
    {
        ++hits;
        lastType = hitType;
        // A one-shot takes whatever health is left and ends at exactly 0, ignoring the damage
        // passed in. A normal hit subtracts without a floor, so health can go below 0.
        health -= hitType == HitType::OneShot ? health : damage;
    }
    ::Veltmoor::HitableType type = ::Veltmoor::HitableType::Zombie;
    // Public and equal to MaxHealth() at the start, so two fresh targets together hold 20.
    int health = 10;
    int hits = 0;
    HitType lastType = HitType::Normal;
};

// Members are declared in order of dependence: the vault before the upgrades that refer to it, and
// those before the bullets service. Destruction runs the other way, so users go before what they
// use.
struct ShootingFixture : PlayerFixture
{
    // Tests derive their numbers from this: half sizes of 0.1 and 0.25 for the screen edges, and
    // the 0.2 width for the spacing in a row.
    static constexpr Platform::Vector2 ShellSize{0.2f, 0.5f};
    /// As the game's matrix has them: shells (and the beam) never meet the turret or each other. The
    /// shells' rule hits whatever they touch, the player included, so the layers are what spare it.
    static constexpr int TurretLayer = 13;
    static constexpr int ShellsLayer = 14;

    UpgradesSettings upgradesSettings;
    BulletsPerSecondProvider bulletRows;
    FirepowerProvider firepowerRows;
    GoldProvider goldRows;
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    std::unique_ptr<CurrenciesVault> vault;
    std::unique_ptr<Upgrades> upgrades;
    std::unique_ptr<BulletsPerSecond> bullets;
    PlayerShellSettings shellSettings;
    LaserGunSettings laserSettings{2.0f};
    // Not owned here: the component belongs to a scene object.
    Pool* pool = nullptr;
    std::unique_ptr<Platform::Factory<PlayerShell>> factory;
    // Null until MakeShootingPlayer runs, as is the creator below.
    std::unique_ptr<CommonShootSystem> shooting;
    std::unique_ptr<TurretCreator> shootingCreator;
    // Counts shoot-sound events, not shells: a volley of three adds 1, and so does a volley with
    // no shells.
    int volleys = 0;
    Platform::Connection sound;

    /// `bulletsPerSecond` shells a second and `firepower` damage at level 1.
    explicit ShootingFixture(int bulletsPerSecond = 2, int firepower = 3)
    {
        world.SetLayersCollide(TurretLayer, ShellsLayer, false);
        world.SetLayersCollide(ShellsLayer, ShellsLayer, false);
        upgradesSettings.saveLoadSettings = SaveLoadSettings("Upgrades");
        upgradesSettings.bulletsPerSecondSettings.upgradeType = UpgradeType::BulletsPerSecond;
        upgradesSettings.firepowerSettings.upgradeType = UpgradeType::Firepower;
        upgradesSettings.goldDropSettings.upgradeType = UpgradeType::GoldDrop;
        upgradesSettings.offlineRevenueSettings.upgradeType = UpgradeType::OfflineRevenue;
        // A single row, for level 1, with cells as text. By default the rate cell is "2". The rows
        // go in before the services below are built over these providers.
        bulletRows.Import({{"1", std::to_string(bulletsPerSecond), "50"}});
        firepowerRows.Import({{"1", std::to_string(firepower), "100"}});
        goldRows.Import({{"1", "50", "50", "0", "0", "0", "0", "0", "0", "2", "60", "10", "100", "2.0"}});
        // The vault comes first because the upgrades take a reference to it, and the bullets
        // service in turn takes the upgrades.
        vault = std::make_unique<CurrenciesVault>(vaultSettings, temp.Folder());
        upgrades = std::make_unique<Upgrades>(upgradesSettings, bulletRows, firepowerRows, goldRows, *vault,
                                              temp.Folder());
        bullets = std::make_unique<BulletsPerSecond>(*upgrades, upgradesSettings, bulletRows);
        shellSettings.Set("TestShell", 11, ParticleEffectAsset{"TestHit", ParticleEffectType::HitZombie},
                          6.0f, nullptr);
        // This lambda needs no capture, because the size and layer it uses are static constants.
        scene.RegisterTemplate("TestShell",
                               [](Platform::GameObject& root)
                               {
                                   root.SetLayer(ShellsLayer);
                                   auto& sprite = root.AddComponent<Platform::SpriteRenderer>();
                                   sprite.size = ShellSize;
                                   sprite.material.mainTexture = 11;
                                   auto& box = root.AddComponent<Platform::BoxCollider>(ShellSize,
                                                                                        Platform::Vector2{});
                                   box.SetTrigger(true);
                                   root.AddComponent<PlayerShell>().SetParts(box, sprite);
                               });
        // Captures the fixture, since the builder creates the beam in its scene. The template must
        // not be used once the fixture is gone.
        scene.RegisterTemplate("ShootingTurret",
                               [this](Platform::GameObject& root) { BuildShootingTurret(root); });
        pool = &scene.CreateObject("Shells Pool").AddComponent<Pool>();
        pool->SetMaxPoolSize(100);
        factory = std::make_unique<Platform::Factory<PlayerShell>>(scene, "TestShell", [](PlayerShell&) {});
        // Lent before a turret is built, so that the gun and laser settings are there when the
        // template's components ask for them.
        injector.Lend(shellSettings);
        injector.Lend(laserSettings);
        sound = EventsBus::Instance()->Subscribe<&ShootingFixture::Volley>(this);
    }

    void Volley(const ShootSoundEvent&) { ++volleys; }

    /// The player with the shooting turret, its shooting wired to the fixture's services.
    Player& MakeShootingPlayer()
    {
        // Stays open until the return, so the components are added and wired, and the turret
        // creator is lent, before the scope closes.
        Platform::Scene::ConstructionScope scope(scene);
        Platform::GameObject& go = scene.CreateObject("Player");
        go.GetTransform().SetPosition({0.0f, GroundY, 0.0f});
        auto& holder = go.AddComponent<TurretHolder>();
        // Must match the template name registered in the constructor.
        holder.SetStartTurret("ShootingTurret");
        player = &go.AddComponent<Player>();
        player->SetTurretHolder(holder);
        auto& sway = go.AddComponent<PlayerIdleTween>();
        sway.SetTurretHolder(holder);
        go.AddComponent<PlayerObserver>().SetParts(*player, sway);
        // The order is fixed: the volley service takes the player, the creator takes the volley
        // service, and the injector then lends the creator.
        shooting = std::make_unique<CommonShootSystem>(*player, cameraData, *factory, *pool);
        shootingCreator = std::make_unique<TurretCreator>(scene, *player, tracker, *upgrades, *bullets,
                                                          *level, cameraData, *shooting);
        injector.Lend(*shootingCreator);
        return *player;
    }

    void BuildShootingTurret(Platform::GameObject& root)
    {
        // Must add the Turret component, because it is fetched and dereferenced below without a
        // check.
        BuildTurret(root);
        root.SetLayer(TurretLayer);
        Turret& turret = *root.GetComponent<Turret>();
        auto& gun = root.AddComponent<PlayerGun>();
        gun.SetParts(turret.ShootPoint(), 0.0f);
        Platform::GameObject& beam = scene.CreateObject("Laser", &root);
        beam.SetLayer(ShellsLayer);
        // The box is 1 high and centred 0.5 above this point, so the beam begins at the point
        // itself and covers 1.4 to 2.4 in the turret's own space.
        beam.GetTransform().SetLocalPosition({0.0f, 1.4f, 0.0f});
        beam.AddComponent<Platform::BoxCollider>(Platform::Vector2{0.5f, 1.0f}, Platform::Vector2{0.0f, 0.5f})
            .SetTrigger(true);
        auto& laser = beam.AddComponent<LaserGun>();
        laser.SetLaser(beam.GetTransform());
        // Switched off after wiring, so a new turret starts with its laser off.
        beam.SetActive(false);
        root.AddComponent<ShootSystem>().SetParts(gun, laser, {&turret.ShootPoint()});
    }

    // Looks up the current turret on every call, so it follows a change of turret. It needs a
    // player that already has one.
    ShootSystem& Shooting()
    {
        return *player->TurretHolder()->CurrentTurret()->GetGameObject().GetComponent<ShootSystem>();
    }

    /// A static box at (x, y) of `size` whose root can be hit.
    HitRecorder& Target(Platform::Vector2 at, Platform::Vector2 size = {1.0f, 1.0f})
    {
        // With the default size, a target at y = 2 spans 1.5 to 2.5. The recorder sits on the same
        // object as the box, which is the root.
        Platform::GameObject& go = scene.CreateObject("Target");
        go.GetTransform().SetPosition({at.x, at.y, 0.0f});
        go.AddComponent<Platform::BoxCollider>(size, Platform::Vector2{});
        return go.AddComponent<HitRecorder>();
    }
};

} // namespace Veltmoor::Testing
