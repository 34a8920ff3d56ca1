/*
 * Binds references to what the app lends, and fills each gap among the optional services with an
 * object built inside this installer. The container therefore points into the installer's own
 * members, so the installer must stay alive while anything uses those bindings.
 */
#include "game/foundation/PlatformServicesInstaller.h"

#include "platform/core/Log.h"
#include "platform/device/BootClock.h"
#include "platform/device/DataFolder.h"
#include "platform/device/PreferenceStore.h"
#include "platform/di/Container.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/Analytics.h"

namespace Veltmoor
{

void PlatformServicesInstaller::Install(Platform::Container& container)
{
    container.BindInstance(scene);
    container.BindInstance(services.dataFolder);
    container.BindInstance(services.preferences);
    container.BindInstance<Platform::Analytics>(services.analytics);
    container.BindInstance<Platform::BootClock>(services.bootClock);
    Platform::Vibrator* vibrator = services.vibrator;
    // The optional member owns the substitute; a local would leave the container with a dangling
    // reference once Install returns.
    if (!vibrator) vibrator = &recordingVibrator.emplace();
    container.BindInstance<Platform::Vibrator>(*vibrator);
    Platform::Notifications* notifications = services.notifications;
    if (!notifications) notifications = &recordingNotifications.emplace();
    container.BindInstance<Platform::Notifications>(*notifications);
    Platform::UrlOpener* urlOpener = services.urlOpener;
    // A run without a browser (headless, tests) still checks the address and says what it would open.
    if (!urlOpener)
        urlOpener = &loggingUrlOpener.emplace(
            [](const std::string& url, std::string&)
            {
                Platform::Log::Info("no browser in this run, not opening ", url);
                return true;
            });
    container.BindInstance<Platform::UrlOpener>(*urlOpener);
    // A scene without this system gets no RandomSource binding from here, while every other
    // binding is still made.
    if (auto* engineRandom = scene.GetSystem<Platform::Random>())
    {
        random.emplace(*engineRandom);
        container.BindInstance<RandomSource>(*random);
    }
}

} // namespace Veltmoor
