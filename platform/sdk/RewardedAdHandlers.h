#pragma once
// The notifications a rewarded advertisement sends the game, and the error they carry.
#include <functional>
#include <string>

namespace Veltmoor::Platform
{

struct AdError
{
    int code = 0;
    std::string message;
};

/// Each handler may run on a thread of the ad service: it should only record what happened or post work
/// to the main loop (MainThreadQueue). Unset handlers are skipped.
struct RewardedAdHandlers
{
    std::function<void()> onAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void(const AdError&)> onAdFailedToShow;
    std::function<void()> onAdClosed;
    std::function<void(const std::string& type, double amount)> onUserEarnedReward;
};

} // namespace Veltmoor::Platform
