#pragma once
// Binds the scene's particle pool and the four effect services, each with its own settings asset.
#include "game/foundation/Installer.h"

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class EffectsInstaller final : public Installer
{
public:
    /// `scene` holds the ParticlesPool object (built, not yet awake); it must outlive the container.
    explicit EffectsInstaller(Platform::Scene& scene) : scene(scene) {}

    /// Throws ConfigurationError when the scene has no ParticlesPool.
    void Install(Platform::Container& container) override;

private:
    Platform::Scene& scene;
};

} // namespace Veltmoor
