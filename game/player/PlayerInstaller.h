#pragma once
// Binds the player's services (the finger tracker, the turret factory, invulnerability) and the scene's
// player object.
#include "game/foundation/Installer.h"

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class PlayerInstaller final : public Installer
{
public:
    /// `scene` holds the player object (built, not yet awake); it must outlive the container.
    explicit PlayerInstaller(Platform::Scene& scene) : scene(scene) {}

    /// Throws ConfigurationError when the scene has no Player.
    void Install(Platform::Container& container) override;

private:
    Platform::Scene& scene;
};

} // namespace Veltmoor
