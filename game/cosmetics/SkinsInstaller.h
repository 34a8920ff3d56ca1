#pragma once
// Binds the skins' services: the record, the purchases, and the three appliers that dress the turret,
// the shells and the background at start (the background one also answers which prize a stage unlocks).
#include "game/foundation/Installer.h"

namespace Veltmoor
{
namespace Platform
{
class Scene;
}
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class SkinsInstaller final : public Installer
{
public:
    /// The scene holds the turret holder and the backgrounds; it must outlive the container.
    explicit SkinsInstaller(Platform::Scene& scene) : scene(scene) {}

    /// Throws ConfigurationError when the scene lacks the turret holder or the backgrounds.
    void Install(Platform::Container& container) override;

private:
    Platform::Scene& scene;
};

} // namespace Veltmoor::Skin
