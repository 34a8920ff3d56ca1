/*
 * Fits loaded progress to the number of level rows: with 10 rows, a saved level 14 becomes 10.
 */
#include "game/level/LevelData.h"

namespace Veltmoor
{

void LevelData::SetMaxLevel(int rows)
{
    maxLevel = rows;
    // Without rows Clamp would turn any level into 1, so only the lower bound is applied and the
    // progress survives.
    if (maxLevel >= MinLevel)
        level = Clamp(level);
    else
        level = std::max(MinLevel, level);
    attemptsOnLevel = std::max(0, attemptsOnLevel);
}

} // namespace Veltmoor
