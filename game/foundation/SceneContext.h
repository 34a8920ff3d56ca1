#pragma once
// The composition root of the game scene. On every load (the first and each reload) it builds the scene
// objects, makes a new container, fills it with the installers made for this load, creates the eager
// services (whose constructors load their saves), injects the scene objects and initialises the services
// once. Tick drives the services each frame. When the scene is torn down (a reload, or Shutdown) the
// services are disposed while the scene objects still exist, then the objects go, then the services.
// The scene-level singletons survive all of this.
#include "game/foundation/Installer.h"
#include "platform/core/Connection.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <memory>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Container;
}

class SceneContext
{
public:
    using InstallerSet = std::vector<std::unique_ptr<Installer>>;
    /// Makes this load's installers, after the scene objects exist, in the order they must run.
    using InstallerFactory = std::function<InstallerSet(Platform::Scene&)>;

    /// Takes over `scene`'s builder; the scene must outlive this object. Nothing is built until Load.
    SceneContext(Platform::Scene& scene, Platform::Scene::SceneBuilder buildSceneObjects,
                 InstallerFactory installers);
    ~SceneContext();
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    /// Builds the scene the first time. Throws whatever start-up meets (a ConfigurationError for a
    /// missing setting, row or template; a container error for a missing binding).
    void Load();
    /// The per-frame tick of the services; call it once per frame after the scene's update.
    void Tick();
    /// The services' late tick; call it once per frame after everything else the frame runs.
    void LateTick();
    /// Disposes the services and destroys the scene objects, keeping the singletons. Runs once; the
    /// destructor calls it when it has not run.
    void Shutdown();

    /// The current container, or nullptr before Load and after Shutdown.
    Platform::Container* Container() const { return container.get(); }

private:
    void Build(Platform::Scene& scene);
    void Initialize();
    void Unloading();

    Platform::Scene& scene;
    Platform::Scene::SceneBuilder buildSceneObjects;
    InstallerFactory makeInstallers;
    InstallerSet installers;
    std::unique_ptr<Platform::Container> container;
    Platform::Connection unloading, loaded;
    bool shuttingDown = false;
    bool shutDown = false;
};

} // namespace Veltmoor
