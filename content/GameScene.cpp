#include "content/GameScene.h"

#include "content/demo/DemoScene.h"
#include "game/balance/ProvidersTemplate.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/GameInstaller.h"
#include "game/foundation/PlatformServicesInstaller.h"
#include "game/foundation/SceneInstaller.h"
#include "game/foundation/SettingsFolder.h"
#include "game/level/LevelInstaller.h"
#include "game/level/LevelSOInstaller.h"
#include "platform/render/Camera.h"

namespace Veltmoor
{

GameScene::GameScene(Platform::Engine& engine, PlatformServices services, std::filesystem::path dataRoot)
    : engine(engine), services(services), dataRoot(std::move(dataRoot)), home(engine.GetScene()),
      context(engine.GetScene(), &Demo::BuildDemoScene,
              [this](Platform::Scene& scene) { return MakeInstallers(scene); })
{
    ProvidersTemplate::Register(engine.GetScene(), this->dataRoot / "balance");
    engine.OnTick().Add<&SceneContext::Tick>(&context);
}

GameScene::~GameScene()
{
    engine.OnTick().Remove<&SceneContext::Tick>(&context);
    // Quit handlers run while the services still exist; then the services are disposed.
    engine.NotifyQuit();
    context.Shutdown();
}

void GameScene::Load() { context.Load(); }

SceneContext::InstallerSet GameScene::MakeInstallers(Platform::Scene& scene)
{
    // Installers run in this order: each may take what the ones before it bound. The scene objects are
    // built but not yet awake, hence the search among inactive ones.
    auto* camera = scene.FindObjectOfType<Platform::Camera>(true);
    if (!camera) throw ConfigurationError("the game scene has no camera");
    SceneContext::InstallerSet set;
    set.push_back(std::make_unique<GameInstaller>(scene.GetTime(), SettingsFolder(dataRoot / "settings")));
    set.push_back(std::make_unique<PlatformServicesInstaller>(scene, services));
    set.push_back(std::make_unique<SceneInstaller>(*camera));
    set.push_back(std::make_unique<LevelSOInstaller>(SettingsFolder(dataRoot / "settings")));
    set.push_back(std::make_unique<LevelInstaller>());
    return set;
}

} // namespace Veltmoor
