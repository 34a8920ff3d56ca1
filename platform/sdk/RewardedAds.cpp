/*
 * Keeps the handlers as an immutable shared set and delivers notifications through it. SetHandlers
 * swaps the pointer under the mutex, while each notification copies the pointer and then calls its
 * handler unlocked. That copy keeps the set alive, so a handler replaced while it runs is not
 * destroyed under itself.
 */
#include "platform/sdk/RewardedAds.h"

namespace Veltmoor::Platform
{

void RewardedAds::SetHandlers(RewardedAdHandlers handlers)
{
    auto shared = std::make_shared<const RewardedAdHandlers>(std::move(handlers));
    std::lock_guard lock(mutex_);
    handlers_ = std::move(shared);
}

std::shared_ptr<const RewardedAdHandlers> RewardedAds::Handlers() const
{
    // Called without holding the lock afterwards, so a handler may itself call SetHandlers.
    std::lock_guard lock(mutex_);
    return handlers_;
}

void RewardedAds::NotifyLoaded() const
{
    // The pointer needs no null check, since it starts as an empty set and SetHandlers always
    // stores a new one.
    if (auto h = Handlers(); h->onAdLoaded) h->onAdLoaded();
}

void RewardedAds::NotifyFailedToLoad(const AdError& error) const
{
    if (auto h = Handlers(); h->onAdFailedToLoad) h->onAdFailedToLoad(error);
}

void RewardedAds::NotifyOpening() const
{
    if (auto h = Handlers(); h->onAdOpening) h->onAdOpening();
}

void RewardedAds::NotifyFailedToShow(const AdError& error) const
{
    if (auto h = Handlers(); h->onAdFailedToShow) h->onAdFailedToShow(error);
}

void RewardedAds::NotifyClosed() const
{
    if (auto h = Handlers(); h->onAdClosed) h->onAdClosed();
}

void RewardedAds::NotifyEarnedReward(const std::string& type, double amount) const
{
    if (auto h = Handlers(); h->onUserEarnedReward) h->onUserEarnedReward(type, amount);
}

} // namespace Veltmoor::Platform
