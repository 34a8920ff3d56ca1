/*
 * Looks counters up by achievement type in a linear scan, so achievements that share a type share
 * one entry.
 */
#include "game/achievements/AchievementsData.h"

#include "game/achievements/Achievement.h"

namespace Veltmoor::Achievements
{

AchievementData& AchievementsData::GetOrCreate(const Achievement& achievement)
{
    for (AchievementData& entry : entries)
        if (entry.AchievementType() == achievement.AchievementType()) return entry;
    // Growing the vector may move its entries, which ends earlier references and the pointers Find
    // gave out.
    entries.push_back(AchievementData::For(achievement));
    return entries.back();
}

const AchievementData* AchievementsData::Find(AchievementType type) const
{
    for (const AchievementData& entry : entries)
        if (entry.AchievementType() == type) return &entry;
    return nullptr;
}

} // namespace Veltmoor::Achievements
