#pragma once
// The small-cannon reward panel of the win sequence: a row of one slot per possible cannon on a rounded
// panel with its title, sliding in from the left and out to the right. The win sequence calls
// SmallCannonsRewardView::ShowSmallCannonReward and waits for its OnRewardWindowClosed.

namespace Veltmoor
{

class SmallCannonsRewardView;

namespace Platform
{
class Scene;
}

namespace Screens
{

class SmallCannonReward
{
public:
    static constexpr const char* CanvasName = "Small Cannon Reward";
    static constexpr int Slots = 4;

    /// Builds the panel on its own overlay canvas, hidden until a reward shows it.
    static SmallCannonsRewardView& Build(Platform::Scene& scene);
};

} // namespace Screens
} // namespace Veltmoor
