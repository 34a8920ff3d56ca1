/*
 * Loads and binds the audio settings first, then the notification settings, and keeps both in
 * members.
 */
#include "game/services/ServicesSOInstaller.h"

#include "game/services/HapticFeedback.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void ServicesSOInstaller::Install(Platform::Container& container)
{
    audio = folder.Load<AudioManagerSettings>();
    // Attached before the binding below, so the container receives settings that already have
    // their clips.
    audio->Bind(clips);
    container.BindInstance(*audio);
    notifications = folder.Load<MobileNotificationsManagerSettings>();
    container.BindInstance(*notifications);
    container.Bind<HapticFeedback>();
}

} // namespace Veltmoor
