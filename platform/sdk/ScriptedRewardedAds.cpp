/*
 * An ad service moved along by hand: requests are only recorded, and the Fire methods and
 * CompleteInitialization produce the answers on the calling thread. State changes happen under
 * this class's own mutex, which is separate from the one guarding the handlers in the base class.
 * Callbacks run after it is released, so they may call back into this object.
 */
#include "platform/sdk/ScriptedRewardedAds.h"

namespace Veltmoor::Platform
{

void ScriptedRewardedAds::Initialize(std::function<void()> completion)
{
    std::lock_guard lock(mutex_);
    ++initializeCalls_;
    if (completion) completions_.push_back(std::move(completion));
}

void ScriptedRewardedAds::Load(std::string adUnitId)
{
    std::lock_guard lock(mutex_);
    loads_.push_back(std::move(adUnitId));
}

bool ScriptedRewardedAds::IsLoaded() const
{
    std::lock_guard lock(mutex_);
    return loaded_;
}

void ScriptedRewardedAds::Show()
{
    std::lock_guard lock(mutex_);
    ++shows_;
    // The call counts even when no advertisement was loaded.
    loaded_ = false;
}

void ScriptedRewardedAds::CompleteInitialization()
{
    // Swapping the list out runs each completion once. One that calls Initialize again adds to the
    // new list, which waits for the next CompleteInitialization.
    std::vector<std::function<void()>> completions;
    {
        std::lock_guard lock(mutex_);
        completions.swap(completions_);
    }
    for (auto& completion : completions)
        completion();
}

void ScriptedRewardedAds::FireLoaded()
{
    {
        std::lock_guard lock(mutex_);
        // Set before the notification, so an onAdLoaded handler already sees IsLoaded as true and
        // can call Show.
        loaded_ = true;
    }
    NotifyLoaded();
}

void ScriptedRewardedAds::FireFailedToLoad(AdError error)
{
    {
        std::lock_guard lock(mutex_);
        loaded_ = false;
    }
    NotifyFailedToLoad(error);
}

void ScriptedRewardedAds::FireOpening()
{
    NotifyOpening();
}

void ScriptedRewardedAds::FireFailedToShow(AdError error)
{
    {
        std::lock_guard lock(mutex_);
        loaded_ = false;
    }
    NotifyFailedToShow(error);
}

void ScriptedRewardedAds::FireClosed()
{
    {
        std::lock_guard lock(mutex_);
        loaded_ = false;
    }
    NotifyClosed();
}

void ScriptedRewardedAds::FireUserEarnedReward(const std::string& type, double amount)
{
    NotifyEarnedReward(type, amount);
}

int ScriptedRewardedAds::InitializeCalls() const
{
    std::lock_guard lock(mutex_);
    return initializeCalls_;
}

std::vector<std::string> ScriptedRewardedAds::LoadRequests() const
{
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, which stays stable while further loads arrive.
    return loads_;
}

int ScriptedRewardedAds::ShowCalls() const
{
    std::lock_guard lock(mutex_);
    return shows_;
}

} // namespace Veltmoor::Platform
