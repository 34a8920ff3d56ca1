#pragma once
// A stage just completed: which achievement type, and the stage's index.
#include "game/achievements/AchievementType.h"

namespace Veltmoor::Achievements
{

struct AchievementDoneData
{
    ::Veltmoor::Achievements::AchievementType achievementType;
    int stage = 0;
    friend bool operator==(const AchievementDoneData&, const AchievementDoneData&) = default;
};

} // namespace Veltmoor::Achievements
