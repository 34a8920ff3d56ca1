#pragma once
// The small-cannon reward window as the win sequence sees it: the cannons live above the level's flow,
// so the win screen knows their window only through this.
#include "platform/core/Event.h"

namespace Veltmoor
{

class ISmallCannonsReward
{
public:
    virtual ~ISmallCannonsReward() = default;
    /// Opens the window (or, with nothing to reward, closes it at once through OnRewardWindowClosed).
    virtual void ShowSmallCannonReward() = 0;
    virtual Platform::Event<>& OnRewardWindowClosed() = 0;
};

} // namespace Veltmoor
