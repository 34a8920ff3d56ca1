#pragma once
// Binds the services every screen uses: the localisation with its settings asset (read from
// data/settings/LocalizationSettings.json) and the language the device asks for.
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"
#include "game/services/LanguageOption.h"
#include "game/services/LocalizationSettings.h"

#include <optional>

namespace Veltmoor
{

class ServicesInstaller final : public Installer
{
public:
    ServicesInstaller(SettingsFolder folder, Platform::Language language)
        : folder(std::move(folder)), option(language)
    {
    }

    /// Throws ConfigurationError naming the file and the field when the asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    LanguageOption option;
    std::optional<LocalizationSettings> localizationSettings;
};

} // namespace Veltmoor
