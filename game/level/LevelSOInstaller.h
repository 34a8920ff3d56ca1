#pragma once
// Binds the level's settings asset, read from data/settings/LevelSettings.json.
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"
#include "game/level/LevelSettings.h"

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
};

} // namespace Veltmoor
