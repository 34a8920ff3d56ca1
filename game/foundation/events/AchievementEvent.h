#pragma once
// One step of an achievement's counter (the count is always 1 in this game).

namespace Veltmoor
{

namespace Achievements
{
class Achievement;
}

class AchievementEvent
{
public:
    AchievementEvent(const ::Veltmoor::Achievements::Achievement* achievement, int count)
        : achievement(achievement), count(count)
    {
    }

    const ::Veltmoor::Achievements::Achievement* Achievement() const { return achievement; }
    int Count() const { return count; }

private:
    const ::Veltmoor::Achievements::Achievement* achievement;
    int count;
};

} // namespace Veltmoor
