/*
 * Builds the localisation settings from one asset field, which says how the language is saved.
 */
#include "game/services/LocalizationSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

LocalizationSettings LocalizationSettings::Read(const SettingsReader& reader)
{
    return LocalizationSettings(reader.GetSaveLoadSettings("saveLoadSettings"));
}

} // namespace Veltmoor
