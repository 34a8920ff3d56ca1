/*
 * Starts a counter from an achievement's stages and advances it, marking stages done as their
 * targets are reached.
 */
#include "game/achievements/AchievementData.h"

#include "game/achievements/Achievement.h"

#include <algorithm>
#include <cstdint>

namespace Veltmoor::Achievements
{

AchievementData AchievementData::For(const Achievement& achievement)
{
    std::vector<Stage> stages;
    for (const Achievement::Stage& stage : achievement.Stages())
        stages.emplace_back(stage.Count(), false);
    return AchievementData(achievement.AchievementType(), 0, std::move(stages));
}

AchievementData::AddResult AchievementData::Add(int k)
{
    if (stages.empty()) return {};
    const int ceiling = stages.back().Count();
    if (count >= ceiling) return {};
    // Summed wide: a huge step must not wrap round past the ceiling into a negative counter.
    const std::int64_t sum = static_cast<std::int64_t>(count) + k;
    // With a ceiling of 10, a count of 8 plus 5 is held at 10, and a count of 2 minus 5 at 0.
    count = static_cast<int>(std::clamp<std::int64_t>(sum, 0, ceiling));
    AddResult result{true, std::nullopt};
    for (std::size_t i = 0; i < stages.size(); ++i)
    {
        // With targets 5 and 10, going from 4 to 6 marks stage 0 and reports index 0.
        if (stages[i].IsDone() || stages[i].Count() > count) continue;
        stages[i].MarkDone();
        result.doneStage = static_cast<int>(i);
        break;
    }
    return result;
}

} // namespace Veltmoor::Achievements
