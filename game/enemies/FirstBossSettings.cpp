/*
 * Builds the first boss kind's settings: the shared boss fields first, then the path template and
 * the spawn rectangle, with checks on both.
 */
#include "game/enemies/FirstBossSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

FirstBossSettings FirstBossSettings::Read(const SettingsReader& reader)
{
    FirstBossSettings settings;
    settings.ReadFirst(reader);
    return settings;
}

void FirstBossSettings::ReadFirst(const SettingsReader& reader)
{
    ReadBoss(reader);
    movePointsAsset = reader.GetString("movePointsAsset");
    if (movePointsAsset.empty()) reader.Fail("movePointsAsset", "is empty");
    minDistanceToUp = reader.GetFloat("minDistanceToUp");
    minDistanceToDown = reader.GetFloat("minDistanceToDown");
    minDistanceToLeft = reader.GetFloat("minDistanceToLeft");
    minDistanceToRight = reader.GetFloat("minDistanceToRight");
    // An empty rectangle would let the boss throw no zombie all fight long: surely a typo.
    if (minDistanceToUp < minDistanceToDown) reader.Fail("minDistanceToUp", "is below minDistanceToDown");
    // Equal bounds pass: left 2 and right 2 leave a strip without width, which the inclusive test
    // in FirstBoss::InSpawnArea meets only at x = 2.
    if (minDistanceToRight < minDistanceToLeft)
        reader.Fail("minDistanceToRight", "is left of minDistanceToLeft");
}

// Stores the bounds unchecked, so an inverted pair stays inverted and the boss would throw
// nothing.
void FirstBossSettings::SetBounds(float down, float up, float left, float right)
{
    minDistanceToDown = down;
    minDistanceToUp = up;
    minDistanceToLeft = left;
    minDistanceToRight = right;
}

} // namespace Veltmoor
