/*
 * Reads the strike's times and its missile's settings, and refuses times that could not pace the
 * strike.
 */
#include "game/bonuses/MissileStrikeSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

MissileStrikeSettings MissileStrikeSettings::Read(const SettingsReader& reader)
{
    MissileStrikeSettings s;
    s.shellSettings.ReadShell(reader.Child("shellSettings"));
    s.duration = reader.GetFloat("duration");
    if (s.duration <= 0) reader.Fail("duration", "must be above 0");
    s.shootDuration = reader.GetFloat("shootDuration");
    // At zero the launch test in MissileStrike::Tick would pass in every frame.
    if (s.shootDuration <= 0) reader.Fail("shootDuration", "must be above 0");
    return s;
}

} // namespace Veltmoor
