/*
 * Fills the companion's settings field by field from a reader, checking the two rates where they
 * are read. The first bad field ends the read, so later ones go unreported.
 */
#include "game/player/SecondTurretSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

SecondTurretSettings SecondTurretSettings::Read(const SettingsReader& reader,
                                                const Platform::SortingLayerRegistry& layers)
{
    SecondTurretSettings s;
    s.saveLoadSettings = reader.GetSaveLoadSettings("saveLoadSettings");
    s.explosion = reader.GetString("explosion");
    s.sortingLayer = reader.GetSortingLayer("sortingLayer", layers);
    s.orderInLayerModifier = reader.GetInt("orderInLayerModifier");
    s.shellsPerSecond = reader.GetFloat("shellsPerSecond");
    // The holder divides one second by this to get the delay between shots.
    if (s.shellsPerSecond <= 0) reader.Fail("shellsPerSecond", "must be above 0");
    s.minDistanceToTarget = reader.GetFloat("minDistanceToTarget");
    s.moveSpeed = reader.GetFloat("moveSpeed");
    s.flickColor = SettingsValues::GetColor(reader, "flickColor");
    s.flickRate = reader.GetFloat("flickRate");
    if (s.flickRate <= 0) reader.Fail("flickRate", "must be above 0");
    // Has no lower limit here: at 0 the flicker is skipped and the explosion follows directly.
    s.flickDuration = reader.GetFloat("flickDuration");
    return s;
}

} // namespace Veltmoor
