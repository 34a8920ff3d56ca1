/*
 * Sets the game up in two stages and takes it down again. The constructor registers what outlives
 * a scene load, such as clips, templates and the collision matrix, and connects the engine's ticks
 * to the scene context. Load then has the context build the objects through
 * GameSceneObjects::Build and wire the services with the installers MakeInstallers lists.
 * MakeInstallers looks up in the new scene what the installers need, and a missing camera, ground
 * or pool throws a ConfigurationError. The destructor cuts the ticks before it shuts the context
 * down.
 */
#include "content/GameScene.h"

#include "content/ArenaObjects.h"
#include "content/BonusObjects.h"
#include "content/GameSceneObjects.h"
#include "content/GoldObjects.h"
#include "content/ShootingObjects.h"
#include "content/SortingLayers.h"
#include "content/WaveObjects.h"
#include "content/art/SkinLooks.h"
#include "content/physics/PhysicsLayers.h"
#include "content/screens/AchievementDone.h"
#include "content/screens/Advertisement.h"
#include "content/screens/OfflineRevenue.h"
#include "content/screens/RewardCase.h"
#include "content/screens/SkinShops.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/BonusBox.h"
#include "content/templates/BonusPickup.h"
#include "content/templates/Boom.h"
#include "content/templates/BossShell.h"
#include "content/templates/Companion.h"
#include "content/templates/DarkBlueTurret.h"
#include "content/templates/Denomination.h"
#include "content/templates/FirstBoss.h"
#include "content/templates/Gold.h"
#include "content/templates/GroundDust.h"
#include "content/templates/HealthBar.h"
#include "content/templates/HitZombieEffect.h"
#include "content/templates/KillZombieEffect.h"
#include "content/templates/Missile.h"
#include "content/templates/NiceWord.h"
#include "content/templates/PinkTurret.h"
#include "content/templates/PlayerShell.h"
#include "content/templates/Providers.h"
#include "content/templates/RepaintedTurrets.h"
#include "content/templates/SecondBoss.h"
#include "content/templates/ShootFlashEffect.h"
#include "content/templates/SmallCannon.h"
#include "content/templates/SmallCannonShell.h"
#include "content/templates/Snow.h"
#include "content/templates/StarsEffect.h"
#include "content/templates/ThirdBoss.h"
#include "content/templates/YellowTurret.h"
#include "content/templates/Zombie.h"
#include "game/achievements/AchievementsInstaller.h"
#include "game/achievements/AchievementsSOInstaller.h"
#include "game/achievements/NiceWordsPool.h"
#include "game/balance/ProvidersInstaller.h"
#include "game/bonuses/BonusesInstaller.h"
#include "game/bonuses/BonusesSOInstaller.h"
#include "game/bonuses/SmallCannons.h"
#include "game/cosmetics/SkinsInstaller.h"
#include "game/cosmetics/SkinsSOInstaller.h"
#include "game/economy/EconomyInstaller.h"
#include "game/economy/EconomySOInstaller.h"
#include "game/economy/GoldHolderInstaller.h"
#include "game/economy/GoldHolderSOInstaller.h"
#include "game/economy/boosters/BoostersInstaller.h"
#include "game/economy/boosters/BoostersSOInstaller.h"
#include "game/economy/offline/OfflineTimerSOInstaller.h"
#include "game/enemies/ArenaSOInstaller.h"
#include "game/enemies/EnemiesInstaller.h"
#include "game/enemies/EnemiesSOInstaller.h"
#include "game/enemies/ShadowsInstaller.h"
#include "game/enemies/ShadowsSOInstaller.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/GameInstaller.h"
#include "game/foundation/PlatformServicesInstaller.h"
#include "game/foundation/Pool.h"
#include "game/foundation/SceneInstaller.h"
#include "game/foundation/SettingsFolder.h"
#include "game/level/LevelInstaller.h"
#include "game/level/LevelSOInstaller.h"
#include "game/level/ScoreInstaller.h"
#include "game/level/flow/LevelFlowInstaller.h"
#include "game/level/flow/LevelFlowSOInstaller.h"
#include "game/player/PlayerInstaller.h"
#include "game/player/PlayerSOInstaller.h"
#include "game/player/ShellsPool.h"
#include "game/player/ShootingInstaller.h"
#include "game/player/ShootingSOInstaller.h"
#include "game/player/SimpleInvulnerability.h"
#include "game/presentation/EffectsInstaller.h"
#include "game/presentation/EffectsSOInstaller.h"
#include "game/rewards/RewardsInstaller.h"
#include "game/services/AnalyticsInitializer.h"
#include "game/services/MobileNotificationsManager.h"
#include "game/services/ServicesInstaller.h"
#include "game/services/ServicesSOInstaller.h"
#include "game/store/RewardCaseHolder.h"
#include "game/store/StoreInstaller.h"
#include "game/store/StoreSOInstaller.h"
#include "platform/di/Container.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/DesktopRewardedAds.h"

namespace Veltmoor
{

// The dataRoot parameter is moved into the member of the same name, so the body has to write
// this->dataRoot: the bare name means the moved-from parameter. Members are initialised in the
// order the class declares them, so home stands before context, and bonusTally, which is made from
// context, comes after it. The installer callback captures this and calls MakeInstallers, which
// reads engine, services, ads and dataRoot, so it is of use only while this object lives.
GameScene::GameScene(Platform::Engine& engine, PlatformServices services, std::filesystem::path dataRoot,
                     Platform::DesktopRewardedAds* ads)
    : engine(engine), services(services), ads(ads), dataRoot(std::move(dataRoot)), home(engine.GetScene()),
      context(engine.GetScene(), &GameSceneObjects::Build,
              [this](Platform::Scene& scene) { return MakeInstallers(scene); })
{
    // MakeInstallers hands this same layer table to the player's and the bonuses' settings
    // installers, so the layers are declared here, ahead of the first Load.
    DeclareSortingLayers(engine.Render().SortingLayers());
    // Before any settings asset that names a clip is read; the clips outlive scene reloads.
    engine.Audio().Clips().AddAll(GameSounds::All());
    // Every template the game builds from, registered once: they outlive scene reloads.
    Templates::Providers::Register(engine.GetScene(), this->dataRoot / "balance");
    // Pools and installers ask for templates later by name. Templates::Gold::Name, for one, goes
    // both to the pool in GoldObjects::Build and to GoldHolderInstaller, so its Register call has
    // to come before the first Load.
    Templates::YellowTurret::Register(engine.GetScene(), engine.Render().Textures());
    Templates::PinkTurret::Register(engine.GetScene(), engine.Render().Textures());
    Templates::DarkBlueTurret::Register(engine.GetScene(), engine.Render().Textures());
    Templates::RepaintedTurrets::Register(engine.GetScene(), engine.Render().Textures());
    SkinLooks::Load(engine.Render().Textures());
    Templates::NiceWord::Register(engine.GetScene());
    // AchievementDone and OfflineRevenue take two steps: they are registered once here, and
    // GameSceneObjects::Build builds them anew for each scene load.
    Screens::AchievementDone::Register(engine.GetScene());
    Screens::SkinShops::Register(engine.GetScene());
    Screens::OfflineRevenue::Register(engine.GetScene());
    Screens::RewardCase::Register(engine.GetScene());
    Templates::Zombie::Register(engine.GetScene(), engine.Render().Textures());
    Templates::HealthBar::Register(engine.GetScene());
    Templates::GroundDust::Register(engine.GetScene(), engine.Render().Textures());
    Templates::Boom::Register(engine.GetScene(), engine.Render().Textures());
    Templates::PlayerShell::Register(engine.GetScene(), engine.Render().Textures());
    Templates::HitZombieEffect::Register(engine.GetScene(), engine.Render().Textures());
    Templates::KillZombieEffect::Register(engine.GetScene(), engine.Render().Textures());
    Templates::ShootFlashEffect::Register(engine.GetScene(), engine.Render().Textures());
    Templates::StarsEffect::Register(engine.GetScene(), engine.Render().Textures());
    Templates::Gold::Register(engine.GetScene(), engine.Render().Textures());
    Templates::Denomination::Register(engine.GetScene());
    Templates::FirstBoss::Register(engine.GetScene(), engine.Render().Textures());
    Templates::SecondBoss::Register(engine.GetScene(), engine.Render().Textures());
    Templates::ThirdBoss::Register(engine.GetScene(), engine.Render().Textures());
    Templates::BossShell::Register(engine.GetScene(), engine.Render().Textures());
    Templates::BonusBox::Register(engine.GetScene(), engine.Render().Textures());
    Templates::BonusPickup::Register(engine.GetScene(), engine.Render().Textures());
    Templates::Missile::Register(engine.GetScene(), engine.Render().Textures());
    Templates::Snow::Register(engine.GetScene(), engine.Render().Textures());
    Templates::Companion::Register(engine.GetScene(), engine.Render().Textures());
    Templates::SmallCannon::Register(engine.GetScene(), engine.Render().Textures());
    Templates::SmallCannonShell::Register(engine.GetScene(), engine.Render().Textures());
    engine.Physics().SetLayers(PhysicsLayers::Matrix());
    // Here ads is the constructor's parameter, still of the desktop type this screen takes. The
    // member keeps it as the RewardedAds base, which is what MakeInstallers passes to
    // StoreInstaller. When it is null, no screen is built and the store's installer gets null as
    // well.
    if (ads) Screens::Advertisement::Build(engine.GetScene(), *ads);
    // Once per launch, not per scene load: a restart is not the game loading again.
    Platform::GameObject& analytics = engine.GetScene().CreateObject("Analytics");
    // Construct is called by hand with the service taken straight from services, because this
    // object is made outside a scene load and its container.
    analytics.AddComponent<AnalyticsInitializer>().Construct(services.analytics);
    // GameSceneObjects::Build does not make this object, so without this mark a scene reload would
    // remove it and nothing here would create it again.
    engine.GetScene().DontDestroyOnLoad(analytics);
    // Connected as the last step, once everything above is registered. Both connections hold the
    // address of the context member, so a GameScene must stay where it was made; the deleted copy
    // operations, which also rule out moving, see to that.
    tick = engine.OnTick().Connect<&SceneContext::Tick>(&context);
    lateTick = engine.OnFrameEnd().Connect<&SceneContext::LateTick>(&context);
}

GameScene::~GameScene()
{
    // Cut first, so that no tick reaches the context during the quit handlers or the shutdown.
    // Leaving it to the members' own destruction would be too late, since that starts after this
    // body, when Shutdown has already run.
    tick.Disconnect();
    lateTick.Disconnect();
    // Quit handlers run while the services still exist; then the services are disposed.
    engine.NotifyQuit();
    context.Shutdown();
}

// The order is fixed: the context's load makes the objects and the container, and only then can
// the reward case be resolved and passed on. If the load throws, for instance because
// MakeInstallers finds no camera, the two later steps do not run.
void GameScene::Load()
{
    context.Load();
    // The case's service is made by the container, after the scene's objects were built.
    if (auto* notifications = engine.GetScene().FindObjectOfType<MobileNotificationsManager>(true))
        notifications->SetRewardCase(&context.Container()->Resolve<RewardCaseHolder>());
    engine.Render().UploadTextures(); // a sprite's first showing must not stall a frame of play
}

// Makes a fresh set on each call. Several installers are given references to objects of the scene
// passed in, such as the camera, the ground box and the pools, so a set belongs to that one load
// and must not be kept for the next.
SceneContext::InstallerSet GameScene::MakeInstallers(Platform::Scene& scene)
{
    // Installers run in this order: each may take what the ones before it bound. The scene objects are
    // built but not yet awake, hence the search among inactive ones.
    auto* camera = scene.FindObjectOfType<Platform::Camera>(true);
    // SceneInstaller below takes the camera by reference, so a null has to be caught before it is
    // dereferenced. The other lookups in this method that return pointers follow the same pattern.
    if (!camera) throw ConfigurationError("the game scene has no camera");
    SceneContext::InstallerSet set;
    // Every settings installer gets its own SettingsFolder over the same path. With a dataRoot of
    // "data" that is "data/settings", while the balance providers registered in the constructor
    // read "data/balance".
    set.push_back(std::make_unique<GameInstaller>(scene.GetTime(), SettingsFolder(dataRoot / "settings")));
    set.push_back(std::make_unique<PlatformServicesInstaller>(scene, services));
    set.push_back(std::make_unique<SceneInstaller>(*camera));
    // Where a subject has two installers, the SO one goes in first, as here with LevelSOInstaller
    // ahead of LevelInstaller. The services are the exception: ServicesInstaller comes before
    // ServicesSOInstaller. Keep each pair in its order when adding or moving entries, since a
    // later installer may take what an earlier one bound.
    set.push_back(std::make_unique<LevelSOInstaller>(SettingsFolder(dataRoot / "settings")));
    set.push_back(std::make_unique<ProvidersInstaller>());
    set.push_back(std::make_unique<LevelInstaller>());
    set.push_back(std::make_unique<ScoreInstaller>(SettingsFolder(dataRoot / "settings")));
    set.push_back(std::make_unique<PlayerSOInstaller>(SettingsFolder(dataRoot / "settings"),
                                                      engine.Render().SortingLayers()));
    set.push_back(std::make_unique<PlayerInstaller>(scene));
    set.push_back(
        std::make_unique<ArenaSOInstaller>(SettingsFolder(dataRoot / "settings"), engine.Audio().Clips()));
    set.push_back(std::make_unique<ShadowsSOInstaller>(SettingsFolder(dataRoot / "settings")));
    // This is a collider, not the strip that is drawn: BuildGround in GameSceneObjects.cpp adds
    // only shapes to its object.
    Platform::BoxCollider* ground = ArenaObjects::FindGroundBox(scene);
    if (!ground) throw ConfigurationError("the game scene has no ground");
    set.push_back(std::make_unique<ShadowsInstaller>(*ground));
    set.push_back(std::make_unique<EnemiesSOInstaller>(SettingsFolder(dataRoot / "settings"),
                                                       engine.Audio().Clips(), engine.Render().Textures()));
    // Emptiness is tested before the points are moved into EnemiesInstaller. After that move
    // spawnPoints must not be read again.
    ZombieSpawnPoints spawnPoints = WaveObjects::SpawnPoints(scene);
    if (spawnPoints.Empty()) throw ConfigurationError("the game scene has no zombie spawn points");
    set.push_back(std::make_unique<EnemiesInstaller>(std::move(spawnPoints), Templates::HealthBar::Name));
    set.push_back(std::make_unique<EconomySOInstaller>(SettingsFolder(dataRoot / "settings")));
    set.push_back(
        std::make_unique<ServicesInstaller>(SettingsFolder(dataRoot / "settings"), services.language));
    set.push_back(
        std::make_unique<ServicesSOInstaller>(SettingsFolder(dataRoot / "settings"), engine.Audio().Clips()));
    set.push_back(std::make_unique<EconomyInstaller>());
    set.push_back(std::make_unique<OfflineTimerSOInstaller>(SettingsFolder(dataRoot / "settings"),
                                                            engine.Audio().Clips()));
    set.push_back(
        std::make_unique<BoostersSOInstaller>(SettingsFolder(dataRoot / "settings"), engine.Audio().Clips()));
    set.push_back(std::make_unique<BoostersInstaller>());
    set.push_back(
        std::make_unique<StoreSOInstaller>(SettingsFolder(dataRoot / "settings"), engine.Audio().Clips()));
    // Here ads is the member and may be null, when the constructor was given none.
    set.push_back(
        std::make_unique<StoreInstaller>(SettingsFolder(dataRoot / "settings"), ads, services.analytics));
    set.push_back(std::make_unique<GoldHolderSOInstaller>(
        SettingsFolder(dataRoot / "settings"), engine.Render().Textures(), engine.Audio().Clips()));
    ::Veltmoor::GoldPool* goldPool = GoldObjects::GoldPool(scene);
    ::Veltmoor::DenominationPool* denominationPool = GoldObjects::DenominationPool(scene);
    if (!goldPool || !denominationPool) throw ConfigurationError("the game scene has no gold pools");
    // These are the same two template names GoldObjects::Build passed to the pools' Initialize.
    // Change a name in one place and the pool and the holder no longer speak of the same template.
    set.push_back(std::make_unique<GoldHolderInstaller>(*goldPool, *denominationPool, Templates::Gold::Name,
                                                        Templates::Denomination::Name));
    // The last argument is a factory, not a queue: each call returns a new queue with one newly
    // made SimpleInvulnerability in it, so the results of two calls share no state.
    set.push_back(std::make_unique<LevelFlowSOInstaller>(
        SettingsFolder(dataRoot / "settings"), engine.Audio().Clips(),
        [] { return InvulnerabilityQueue{std::make_shared<SimpleInvulnerability>()}; }));
    set.push_back(std::make_unique<LevelFlowInstaller>());
    set.push_back(std::make_unique<ShootingSOInstaller>(SettingsFolder(dataRoot / "settings"),
                                                        engine.Render().Textures(), engine.Audio().Clips()));
    ::Veltmoor::ShellsPool* shellsPool = ShootingObjects::ShellsPool(scene);
    // The pool comes from the scene objects built earlier in this load, so reaching this throw
    // means the scene was put together without it.
    if (!shellsPool) throw ConfigurationError("the game scene has no shells pool");
    set.push_back(std::make_unique<ShootingInstaller>(*shellsPool));
    set.push_back(std::make_unique<EffectsSOInstaller>(SettingsFolder(dataRoot / "settings"),
                                                       engine.Render().Textures()));
    set.push_back(std::make_unique<EffectsInstaller>(scene));
    set.push_back(std::make_unique<BonusesSOInstaller>(SettingsFolder(dataRoot / "settings"),
                                                       engine.Audio().Clips(), engine.Render().Textures(),
                                                       engine.Render().SortingLayers()));
    Pool* missilesPool = BonusObjects::MissilesPool(scene);
    Pool* cannonShellsPool = BonusObjects::CannonShellsPool(scene);
    // Passing true takes in inactive objects too. Without it the cannons would be missed, since
    // nothing in the scene is awake at this point.
    auto* smallCannons = scene.FindObjectOfType<SmallCannons>(true);
    // BonusesInstaller takes all three by reference, so all three are tested before any is
    // dereferenced. The one message covers them together and does not tell which was null.
    if (!missilesPool || !cannonShellsPool || !smallCannons)
        throw ConfigurationError(
            "the game scene misses the missiles' or the cannon shells' pool, or the small cannons");
    // The template names are filled in by position, so their order must follow the members of
    // TemplateNames.
    set.push_back(std::make_unique<BonusesInstaller>(
        BonusesInstaller::TemplateNames{Templates::BonusBox::Name, Templates::BonusPickup::Name,
                                        Templates::Missile::Name, Templates::Companion::Name,
                                        Templates::SmallCannon::Name, Templates::SmallCannonShell::Name},
        BonusObjects::SpawnPoints(scene), *missilesPool, *cannonShellsPool, *smallCannons));
    auto achievements =
        std::make_unique<Achievements::AchievementsSOInstaller>(SettingsFolder(dataRoot / "settings"));
    // Taken before the pointer is moved into the set, because achievements is null afterwards. The
    // installer itself stays at its place on the heap: the set moves only the owning pointers,
    // even when it grows or is returned. The reference given to SkinsSOInstaller below therefore
    // holds as long as the set keeps this entry.
    const Achievements::AchievementsSOInstaller& achievementAssets = *achievements;
    set.push_back(std::move(achievements));
    // GameSceneObjects::Build creates this pool and fills it with the same NiceWord template name
    // that the installer gets here.
    auto* niceWords = scene.FindObjectOfType<Achievements::NiceWordsPool>(true);
    if (!niceWords) throw ConfigurationError("the game scene has no praise words pool");
    set.push_back(
        std::make_unique<Achievements::AchievementsInstaller>(*niceWords, Templates::NiceWord::Name));
    set.push_back(std::make_unique<Skin::SkinsSOInstaller>(SettingsFolder(dataRoot / "settings"),
                                                           engine.Render().Textures(), achievementAssets));
    set.push_back(std::make_unique<Skin::SkinsInstaller>(scene));
    set.push_back(
        std::make_unique<RewardsInstaller>(SettingsFolder(dataRoot / "settings"), engine.Audio().Clips()));
    return set;
}

} // namespace Veltmoor
