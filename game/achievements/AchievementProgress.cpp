/*
 * Turns a counter into a fraction, in floats because 3 / 4 as integers gives 0.
 */
#include "game/achievements/AchievementProgress.h"

#include <algorithm>

namespace Veltmoor::Achievements
{

float AchievementProgress::Fraction() const
{
    if (max <= 0) return 0.0f;
    return std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f);
}

} // namespace Veltmoor::Achievements
