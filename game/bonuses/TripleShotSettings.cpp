/*
 * Reads the volley rate and refuses zero or less, because TripleShot divides one second by it.
 */
#include "game/bonuses/TripleShotSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

TripleShotSettings TripleShotSettings::Read(const SettingsReader& reader)
{
    TripleShotSettings s;
    s.shellsPerSecond = reader.GetFloat("shellsPerSecond");
    if (s.shellsPerSecond <= 0) reader.Fail("shellsPerSecond", "must be above 0");
    return s;
}

} // namespace Veltmoor
