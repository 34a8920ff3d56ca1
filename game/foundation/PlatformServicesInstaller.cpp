#include "game/foundation/PlatformServicesInstaller.h"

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
    if (!vibrator) vibrator = &recordingVibrator.emplace();
    container.BindInstance<Platform::Vibrator>(*vibrator);
    Platform::Notifications* notifications = services.notifications;
    if (!notifications) notifications = &recordingNotifications.emplace();
    container.BindInstance<Platform::Notifications>(*notifications);
    if (auto* engineRandom = scene.GetSystem<Platform::Random>())
    {
        random.emplace(*engineRandom);
        container.BindInstance<RandomSource>(*random);
    }
}

} // namespace Veltmoor
