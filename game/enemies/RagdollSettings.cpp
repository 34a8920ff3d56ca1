/*
 * Builds the ragdoll push settings from one reader, passing the values in the constructor's
 * parameter order, since the four neighbouring MinMax ranges would swap silently.
 */
#include "game/enemies/RagdollSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

RagdollSettings RagdollSettings::Read(const SettingsReader& reader)
{
    return RagdollSettings(reader.GetFloat("rotationForce"), reader.GetMinMax("leftRightBounceByWall"),
                           reader.GetMinMax("upDownBounceByWall"), reader.GetMinMax("leftRightBounceByFloor"),
                           reader.GetMinMax("upBounceByFloor"));
}

} // namespace Veltmoor
