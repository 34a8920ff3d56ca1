#include "game/foundation/SceneContext.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

SceneContext::SceneContext(Platform::Scene& scene, Platform::Scene::SceneBuilder buildSceneObjects,
                           InstallerFactory installers)
    : scene(scene), buildSceneObjects(std::move(buildSceneObjects)), makeInstallers(std::move(installers))
{
    scene.SetBuilder([this](Platform::Scene& s) { Build(s); });
    unloading = scene.OnUnloading().Connect<&SceneContext::Unloading>(this);
    loaded = scene.OnLoaded().Connect<&SceneContext::Initialize>(this);
}

SceneContext::~SceneContext()
{
    Shutdown();
    scene.SetBuilder({});
}

void SceneContext::Load()
{
    scene.Load();
}

void SceneContext::Build(Platform::Scene& s)
{
    // The old services go only now: the old scene objects were destroyed before this rebuild.
    container.reset();
    installers.clear();
    if (shuttingDown) return;
    if (buildSceneObjects) buildSceneObjects(s);
    installers = makeInstallers ? makeInstallers(s) : InstallerSet{};
    container = std::make_unique<Platform::Container>(s);
    for (auto& installer : installers)
        container->AddInstaller(*installer);
    // Inside the scene's construction scope: ending it injects and wakes the scene objects.
    try
    {
        container->Compose();
    }
    catch (...)
    {
        // Start-up stops; nothing may keep injecting from a half-built container.
        s.SetInjector(nullptr);
        container.reset();
        installers.clear();
        throw;
    }
}

void SceneContext::Initialize()
{
    if (container) container->Initialize();
}

void SceneContext::Tick()
{
    if (container) container->Tick();
}

void SceneContext::LateTick()
{
    if (container) container->LateTick();
}

void SceneContext::Unloading()
{
    if (container) container->Dispose();
}

void SceneContext::Shutdown()
{
    if (shutDown || !container) return;
    shutDown = true;
    shuttingDown = true;
    // A reload without a rebuild: dispose, destroy the scene objects, then drop the services.
    scene.ReloadScene();
    scene.FlushEndOfFrame();
}

} // namespace Veltmoor
