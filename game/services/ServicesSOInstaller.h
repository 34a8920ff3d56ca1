#pragma once
// Binds the settings assets of the audio and the return notifications (read from data/settings), and the
// haptics service that plays the bus's vibrations.
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"
#include "game/services/AudioManagerSettings.h"
#include "game/services/MobileNotificationsManagerSettings.h"

#include <optional>

namespace Veltmoor
{

namespace Platform
{
class ClipLibrary;
}

class ServicesSOInstaller final : public Installer
{
public:
    /// The clips must outlive the container.
    ServicesSOInstaller(SettingsFolder folder, const Platform::ClipLibrary& clips)
        : folder(std::move(folder)), clips(clips)
    {
    }

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::ClipLibrary& clips;
    std::optional<AudioManagerSettings> audio;
    std::optional<MobileNotificationsManagerSettings> notifications;
};

} // namespace Veltmoor
