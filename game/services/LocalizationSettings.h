#pragma once
// Settings asset of the localisation: the file its chosen language is saved in.
#include "game/foundation/SaveLoadSettings.h"

namespace Veltmoor
{

class SettingsReader;

class LocalizationSettings
{
public:
    static constexpr const char* AssetName = "LocalizationSettings";

    LocalizationSettings() = default;
    explicit LocalizationSettings(::Veltmoor::SaveLoadSettings saveLoadSettings)
        : saveLoadSettings(std::move(saveLoadSettings))
    {
    }

    /// Reads the asset; throws ConfigurationError naming the field that is missing or mistyped.
    static LocalizationSettings Read(const SettingsReader& reader);

    const ::Veltmoor::SaveLoadSettings& SaveLoadSettings() const { return saveLoadSettings; }

private:
    ::Veltmoor::SaveLoadSettings saveLoadSettings;
};

} // namespace Veltmoor
