/*
 * Builds the settings from one asset field, the "offset" vector, read through SettingsValues.
 */
#include "game/enemies/HealthBarSettings.h"

#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

HealthBarSettings HealthBarSettings::Read(const SettingsReader& reader)
{
    return HealthBarSettings(SettingsValues::GetVector3(reader, "offset"));
}

} // namespace Veltmoor
