/*
 * Builds the purse's settings from a single field of the asset, the save file description.
 */
#include "game/economy/CurrenciesVaultSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

CurrenciesVaultSettings CurrenciesVaultSettings::Read(const SettingsReader& reader)
{
    return CurrenciesVaultSettings(reader.GetSaveLoadSettings("saveLoadSettings"));
}

} // namespace Veltmoor
