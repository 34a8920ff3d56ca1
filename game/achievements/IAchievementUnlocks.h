#pragma once
// Finds the prize a completed stage unlocks.
#include "game/achievements/AchievementDoneData.h"
#include "game/achievements/AchievementUnlock.h"

#include <optional>

namespace Veltmoor::Achievements
{

class IAchievementUnlocks
{
public:
    virtual ~IAchievementUnlocks() = default;
    /// The prize of that stage, or none when no prize is tied to it.
    virtual std::optional<AchievementUnlock> GetUnlockByAchievement(AchievementDoneData done) const = 0;
};

} // namespace Veltmoor::Achievements
