#pragma once
// What shows the boss's crystals on screen: the boss reward step hands them over and waits for the end
// of the showing before the win sequence plays on.
#include "platform/core/Event.h"

namespace Veltmoor
{

class IBossRewardCase
{
public:
    virtual ~IBossRewardCase() = default;
    /// Shows `crystals` (already granted); OnBossRewardShown once the player has closed it.
    virtual void ShowBossReward(int crystals) = 0;
    virtual Platform::Event<>& OnBossRewardShown() = 0;
};

} // namespace Veltmoor
