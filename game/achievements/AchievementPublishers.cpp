/*
 * Looks up three achievements by the names the level and zombie stack settings hold, and gives
 * those settings pointers to them. The constructor does all the work.
 */
#include "game/achievements/AchievementPublishers.h"

#include "game/achievements/AchievementsSettings.h"
#include "game/enemies/ZombieStackSettings.h"
#include "game/level/LevelSettings.h"

namespace Veltmoor::Achievements
{

AchievementPublishers::AchievementPublishers(const AchievementsSettings& achievements, LevelSettings& level,
                                             ZombieStackSettings& zombieStack)
{
    // Both lookups finish before SetAchievements runs, so a missing name leaves the level settings
    // untouched.
    level.SetAchievements(
        &achievements.Get(level.StartLevelAchievementName(), "LevelSettings.startLevelAchievement"),
        &achievements.Get(level.CompleteLevelAchievementName(), "LevelSettings.completeLevelAchievement"));
    zombieStack.SetKillZombieAchievement(&achievements.Get(zombieStack.KillZombieAchievementName(),
                                                           "ZombieStackSettings.killZombieAchievement"));
}

} // namespace Veltmoor::Achievements
