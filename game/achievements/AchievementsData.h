#pragma once
// The saved achievement counters: one entry per achievement type met so far, in the order they were met.
#include "game/achievements/AchievementData.h"

#include <vector>

namespace Veltmoor::Achievements
{

class AchievementsData
{
public:
    /// The entry of the achievement's type, appended fresh (from its stages) when there is none. The
    /// reference lasts until the next entry is appended.
    AchievementData& GetOrCreate(const Achievement& achievement);
    /// The entry of `type`, or nullptr.
    const AchievementData* Find(AchievementType type) const;
    const std::vector<AchievementData>& Entries() const { return entries; }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("AchievementData", self.entries);
    }

private:
    std::vector<AchievementData> entries;
};

} // namespace Veltmoor::Achievements
