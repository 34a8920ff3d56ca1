#pragma once
// Lends the app's device services and the scene itself to the container, so services can take them in
// their constructors.
#include "game/foundation/Installer.h"
#include "game/foundation/PlatformServices.h"

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class PlatformServicesInstaller final : public Installer
{
public:
    /// Everything given must outlive the container.
    PlatformServicesInstaller(Platform::Scene& scene, PlatformServices services)
        : scene(scene), services(services)
    {
    }

    void Install(Platform::Container& container) override;

private:
    Platform::Scene& scene;
    PlatformServices services;
};

} // namespace Veltmoor
