#pragma once
// How far a counter is toward one stage: the counter, the stage's target and whether it is done.
namespace Veltmoor::Achievements
{

struct AchievementProgress
{
    int current = 0;
    int max = 0;
    bool isDone = false;

    /// current ÷ max within 0…1; a stage without a target (max 0) reads as empty, not as a division by 0.
    float Fraction() const;
};

} // namespace Veltmoor::Achievements
