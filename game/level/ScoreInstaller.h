#pragma once
// Binds the score counter (one instance, created at start) and its save file, named in
// data/settings/ScoreCounter.json and bound for the counter alone.
#include "game/foundation/Installer.h"
#include "game/foundation/SaveLoadSettings.h"
#include "game/foundation/SettingsFolder.h"

#include <optional>

namespace Veltmoor
{

class ScoreInstaller final : public Installer
{
public:
    static constexpr const char* AssetName = "ScoreCounter";

    explicit ScoreInstaller(SettingsFolder folder) : folder(std::move(folder)) {}

    /// Throws ConfigurationError naming the file and the field when the asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    std::optional<SaveLoadSettings> saveLoadSettings;
};

} // namespace Veltmoor
