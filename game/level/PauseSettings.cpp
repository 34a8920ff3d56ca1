/*
 * Reads the pause's duration and reports one outside the allowed range under its field name.
 */
#include "game/level/PauseSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

PauseSettings PauseSettings::Read(const SettingsReader& reader)
{
    PauseSettings s(reader.GetFloat("duration"));
    // Negated rather than written as < 0 so that NaN, which fails the comparison, is rejected too.
    if (!(s.duration >= 0)) reader.Fail("duration", "must not be negative");
    return s;
}

} // namespace Veltmoor
