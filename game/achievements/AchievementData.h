#pragma once
// The saved counter of one achievement type and its stages' targets, copied from the asset when the
// counter was first met, so a later change of the asset never undoes a stage the player has done.
#include "game/achievements/AchievementType.h"
#include "game/foundation/RecordReader.h"

#include <optional>
#include <vector>

namespace Veltmoor::Achievements
{

class Achievement;

class AchievementData
{
public:
    class Stage
    {
    public:
        Stage(int count, bool isDone) : count(count), isDone(isDone) {}
        static Stage Construct(const RecordParameters& parameters)
        {
            return Stage(parameters.Get<int>("count"), parameters.Get<bool>("isDone"));
        }
        int Count() const { return count; }
        bool IsDone() const { return isDone; }
        void MarkDone() { isDone = true; }

        template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
        {
            archive.Member("Count", self.count);
            archive.Member("IsDone", self.isDone);
        }

    private:
        int count;
        bool isDone;
    };

    AchievementData(::Veltmoor::Achievements::AchievementType type, int count, std::vector<Stage> stages)
        : type(type), count(count), stages(std::move(stages))
    {
    }
    /// A fresh counter at 0 with the asset's stages, none done.
    static AchievementData For(const Achievement& achievement);
    static AchievementData Construct(const RecordParameters& parameters)
    {
        return AchievementData(parameters.Get<::Veltmoor::Achievements::AchievementType>("achievementType"),
                               parameters.Get<int>("count"), parameters.Get<std::vector<Stage>>("stages"));
    }

    ::Veltmoor::Achievements::AchievementType AchievementType() const { return type; }
    int Count() const { return count; }
    const std::vector<Stage>& Stages() const { return stages; }

    struct AddResult
    {
        bool changed = false;
        /// The stage this step completed: at most one per step, the first not yet done.
        std::optional<int> doneStage;
    };
    /// Adds `k` within 0…the last stage's target. At the ceiling nothing changes. A saved record without
    /// stages has no ceiling to reach and never changes.
    AddResult Add(int k);

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("AchievementType", self.type);
        archive.Member("Count", self.count);
        archive.Member("Stages", self.stages);
    }

private:
    ::Veltmoor::Achievements::AchievementType type;
    int count;
    std::vector<Stage> stages;
};

} // namespace Veltmoor::Achievements
