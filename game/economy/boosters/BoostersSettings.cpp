/*
 * Builds the settings from two fields; the minimum level is taken as read, with no range check
 * here.
 */
#include "game/economy/boosters/BoostersSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

BoostersSettings BoostersSettings::Read(const SettingsReader& reader)
{
    return BoostersSettings(reader.GetSaveLoadSettings("saveLoadSettings"),
                            reader.GetInt("minLevelForBoosters"));
}

} // namespace Veltmoor
