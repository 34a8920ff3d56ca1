#pragma once
// Lends the app's device services, the scene itself and its seeded random source to the container, so
// services can take them in their constructors.
#include "game/foundation/EngineRandom.h"
#include "game/foundation/Installer.h"
#include "game/foundation/PlatformServices.h"
#include "platform/device/RecordingNotifications.h"
#include "platform/device/RecordingVibrator.h"
#include "platform/device/UrlOpener.h"

#include <optional>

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
    std::optional<EngineRandom> random; // the scene's generator as the game's RandomSource
    // Stand-ins for the device services the app did not lend.
    std::optional<Platform::RecordingVibrator> recordingVibrator;
    std::optional<Platform::RecordingNotifications> recordingNotifications;
    std::optional<Platform::UrlOpener> loggingUrlOpener;
};

} // namespace Veltmoor
