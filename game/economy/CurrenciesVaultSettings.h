#pragma once
// Settings asset of the purse: the save file it keeps its balances in.
#include "game/foundation/SaveLoadSettings.h"

namespace Veltmoor
{

class SettingsReader;

class CurrenciesVaultSettings
{
public:
    static constexpr const char* AssetName = "CurrenciesVaultSettings";

    CurrenciesVaultSettings() = default;
    explicit CurrenciesVaultSettings(::Veltmoor::SaveLoadSettings saveLoadSettings)
        : saveLoadSettings(std::move(saveLoadSettings))
    {
    }

    /// Reads the asset; throws ConfigurationError naming the field that is missing or mistyped.
    static CurrenciesVaultSettings Read(const SettingsReader& reader);

    const ::Veltmoor::SaveLoadSettings& SaveLoadSettings() const { return saveLoadSettings; }

private:
    ::Veltmoor::SaveLoadSettings saveLoadSettings;
};

} // namespace Veltmoor
