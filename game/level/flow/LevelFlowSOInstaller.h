#pragma once
// Binds the settings assets of the level's flow, read from data/settings/.
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"
#include "game/level/flow/PlayWinElementsTweenSettings.h"
#include "game/level/flow/SecondChanceSettings.h"
#include "game/level/flow/TimeDilationSettings.h"

#include <optional>

namespace Veltmoor
{

namespace Platform
{
class ClipLibrary;
}

class LevelFlowSOInstaller final : public Installer
{
public:
    /// The clips must outlive the container. `reviveSteps` makes the untouchable steps of a turret the
    /// second chance revives (the scene knows them; the level's flow does not).
    LevelFlowSOInstaller(SettingsFolder folder, const Platform::ClipLibrary& clips,
                         SecondChanceSettings::InvulnerabilityMaker reviveSteps)
        : folder(std::move(folder)), clips(clips), reviveSteps(std::move(reviveSteps))
    {
    }

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::ClipLibrary& clips;
    SecondChanceSettings::InvulnerabilityMaker reviveSteps;
    std::optional<SecondChanceSettings> secondChance;
    std::optional<PlayWinElementsTweenSettings> playWinElements;
    std::optional<TimeDilationSettings> timeDilation;
};

} // namespace Veltmoor
