#pragma once
// Binds the settings asset of the pay for time away, read from data/settings/, with its clip found.
#include "game/economy/offline/OfflineTimerSettings.h"
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"

#include <optional>

namespace Veltmoor
{

namespace Platform
{
class ClipLibrary;
}

class OfflineTimerSOInstaller final : public Installer
{
public:
    /// The clips must outlive the installer's bindings.
    OfflineTimerSOInstaller(SettingsFolder folder, const Platform::ClipLibrary& clips)
        : folder(std::move(folder)), clips(clips)
    {
    }

    /// Throws ConfigurationError naming the file and the field when the asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::ClipLibrary& clips;
    std::optional<OfflineTimerSettings> settings;
};

} // namespace Veltmoor
