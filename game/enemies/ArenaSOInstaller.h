#pragma once
// Binds the settings assets of the arena and of the zombie's body: ArenaSettings (its sounds looked up in
// the scene's clip library), RagdollSettings and HealthBarSettings, each from data/settings/.
#include "game/enemies/ArenaSettings.h"
#include "game/enemies/HealthBarSettings.h"
#include "game/enemies/RagdollSettings.h"
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"

#include <optional>

namespace Veltmoor
{

namespace Platform
{
class ClipLibrary;
}

class ArenaSOInstaller final : public Installer
{
public:
    /// `clips` must outlive the container.
    ArenaSOInstaller(SettingsFolder folder, const Platform::ClipLibrary& clips)
        : folder(std::move(folder)), clips(clips)
    {
    }

    /// Throws ConfigurationError naming the file and the field (or the sound) that is wrong.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::ClipLibrary& clips;
    std::optional<ArenaSettings> arena;
    std::optional<RagdollSettings> ragdoll;
    std::optional<HealthBarSettings> healthBar;
};

} // namespace Veltmoor
