#pragma once
// Binds the level's settings assets, read from data/settings: the level's, the pause's, the tutorial's and
// where the game settings are saved.
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"
#include "game/level/GameSettings.h"
#include "game/level/LevelSettings.h"
#include "game/level/PauseSettings.h"
#include "game/level/TutorialSettings.h"

#include <optional>

namespace Veltmoor
{

class LevelSOInstaller final : public Installer
{
public:
    explicit LevelSOInstaller(SettingsFolder folder) : folder(std::move(folder)) {}

    /// Throws ConfigurationError naming the file and the field when the asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    std::optional<LevelSettings> settings;
    std::optional<PauseSettings> pause;
    std::optional<TutorialSettings> tutorial;
    std::optional<GameSettings::SaveFile> gameSettings;
};

} // namespace Veltmoor
