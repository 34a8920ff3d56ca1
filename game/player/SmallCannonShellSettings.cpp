/*
 * Reads the common shell fields, then the homing and damage numbers; the result still needs
 * BindShell before its skin and clip are usable.
 */
#include "game/player/SmallCannonShellSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

SmallCannonShellSettings SmallCannonShellSettings::Read(const SettingsReader& reader)
{
    SmallCannonShellSettings s;
    s.ReadShell(reader);
    s.rotationSpeed = reader.GetFloat("rotationSpeed");
    s.zombieFirepowerPercent = reader.GetInt("zombieFirepowerPercent");
    s.multiplierPlayerFirepower = reader.GetInt("multiplierPlayerFirepower");
    return s;
}

} // namespace Veltmoor
