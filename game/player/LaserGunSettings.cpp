/*
 * Builds the laser's settings from the reader, refusing an unusable duration.
 */
#include "game/player/LaserGunSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

LaserGunSettings LaserGunSettings::Read(const SettingsReader& reader)
{
    const float duration = reader.GetFloat("duration");
    // Negated so that NaN fails too.
    if (!(duration > 0.0f)) reader.Fail("duration", "must be greater than 0");
    return LaserGunSettings(duration);
}

} // namespace Veltmoor
