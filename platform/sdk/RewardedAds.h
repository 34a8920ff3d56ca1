#pragma once
// A rewarded-video advertising service: start it, load an advertisement, show it when the player asks,
// and hear through the handlers whether it loaded, opened, paid out and closed.
#include "platform/sdk/RewardedAdHandlers.h"

#include <memory>
#include <mutex>

namespace Veltmoor::Platform
{

class RewardedAds
{
public:
    virtual ~RewardedAds() = default;

    /// Replaces the handlers; safe from any thread. A notification already being delivered finishes with
    /// the handlers it started with.
    void SetHandlers(RewardedAdHandlers handlers);

    /// Starts the service; `completion` runs once, possibly on another thread, when ads can be loaded.
    virtual void Initialize(std::function<void()> completion) = 0;
    /// Starts loading an advertisement of `adUnitId`; the answer is onAdLoaded or onAdFailedToLoad.
    virtual void Load(std::string adUnitId) = 0;
    /// Whether a loaded advertisement is waiting to be shown.
    virtual bool IsLoaded() const = 0;
    /// Shows the loaded advertisement (onAdOpening, then onUserEarnedReward and/or onAdClosed); without one
    /// the answer is onAdFailedToShow.
    virtual void Show() = 0;

protected:
    void NotifyLoaded() const;
    void NotifyFailedToLoad(const AdError& error) const;
    void NotifyOpening() const;
    void NotifyFailedToShow(const AdError& error) const;
    void NotifyClosed() const;
    void NotifyEarnedReward(const std::string& type, double amount) const;

private:
    std::shared_ptr<const RewardedAdHandlers> Handlers() const;

    mutable std::mutex mutex_;
    std::shared_ptr<const RewardedAdHandlers> handlers_ = std::make_shared<const RewardedAdHandlers>();
};

} // namespace Veltmoor::Platform
