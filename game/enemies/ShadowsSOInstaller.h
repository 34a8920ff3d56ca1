#pragma once
// Binds the shadows' settings asset, read from data/settings/ShadowsSettings.json.
#include "game/enemies/ShadowsSettings.h"
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"

#include <optional>

namespace Veltmoor
{

class ShadowsSOInstaller final : public Installer
{
public:
    explicit ShadowsSOInstaller(SettingsFolder folder) : folder(std::move(folder)) {}

    /// Throws ConfigurationError naming the file and the field when the asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    std::optional<ShadowsSettings> settings;
};

} // namespace Veltmoor
