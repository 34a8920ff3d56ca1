/*
 * Runs one rewarded ad at a time through a loop of load, show and reload. The handlers write to
 * shared atomic flags, and Update turns these into game actions: the first load, the answer to the
 * requester, the restored time scale and the next load.
 */
#include "game/store/Ads.h"

#include "platform/core/Log.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/RewardedAds.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

void Ads::Use(Platform::RewardedAds* sdk, Platform::Analytics& analytics, std::string adUnitId)
{
    // The analytics pointer marks the first call, so even a first call without an ad service makes
    // later ones do nothing.
    if (this->analytics) return;
    this->analytics = &analytics;
    this->sdk = sdk;
    this->adUnitId = std::move(adUnitId);
    if (!sdk) return;
    // The handler holds its own reference to the flags and does not capture this object.
    sdk->Initialize([flags = flags] { flags->initialized = true; });
}

void Ads::RequestRewardBanner()
{
    // Blocks a second load until Update has handled the closing of the current ad.
    if (rewardedAd || !sdk) return;
    rewardedAd = true;
    Platform::RewardedAdHandlers handlers;
    handlers.onAdLoaded = [] { Platform::Log::Info("HandleRewardedAdLoaded event received"); };
    handlers.onAdFailedToLoad = [flags = flags](const Platform::AdError& error)
    {
        Platform::Log::Info("HandleRewardedAdFailedToLoad event received with message: ", error.message);
        flags->failed = true;
    };
    handlers.onAdOpening = [] { Platform::Log::Info("HandleRewardedAdOpening event received"); };
    handlers.onAdFailedToShow = [flags = flags](const Platform::AdError& error)
    {
        Platform::Log::Info("HandleRewardedAdFailedToShow event received with message: ", error.message);
        flags->failed = true;
    };
    handlers.onAdClosed = [flags = flags]
    {
        Platform::Log::Info("HandleRewardedAdClosed event received");
        flags->rewardAdClosed = true;
    };
    handlers.onUserEarnedReward = [flags = flags](const std::string&, double)
    {
        Platform::Log::Info("HandleRewardedAdRewarded event received for ");
        flags->rewardAdRewarded = true;
    };
    sdk->SetHandlers(std::move(handlers));
    sdk->Load(adUnitId);
}

void Ads::LoadRewardAd(const Platform::Object& owner, RewardAction action, std::string_view adsId)
{
    if (rewardedAd && sdk && sdk->IsLoaded())
    {
        this->owner = Platform::Handle<const Platform::Object>(owner);
        rewardAction = std::move(action);
        this->adsId = std::string(adsId);
        // A second request during a showing keeps the scale from before the first.
        Platform::Time& time = GetScene().GetTime();
        if (!scaleBefore) scaleBefore = time.TimeScale();
        time.SetTimeScale(0);
        sdk->Show();
        return;
    }
    if (action) action(false);
}

void Ads::Answer(bool rewarded)
{
    // The callback is moved out and the owner released before the call, so a new request made
    // inside the callback is not overwritten here.
    RewardAction action = std::move(rewardAction);
    rewardAction = nullptr;
    const bool ownerAlive = !owner.IsGone();
    owner.Reset();
    if (action && ownerAlive) action(rewarded);
}

void Ads::RestoreTimeScale()
{
    // Closing and reward both lead here. The first call puts the old scale back, and the second
    // finds nothing saved and leaves the scale alone.
    if (!scaleBefore) return;
    GetScene().GetTime().SetTimeScale(*scaleBefore);
    scaleBefore.reset();
}

void Ads::Update()
{
    // Each exchange reads and clears a flag in one step, so a report arriving in between is kept
    // for the next frame.
    if (flags->initialized.exchange(false)) RequestRewardBanner();
    // What the answer's owner captured may be gone with it: let go of the callback at once.
    if (rewardAction && owner.IsGone())
    {
        rewardAction = nullptr;
        owner.Reset();
    }
    if (flags->failed.exchange(false))
    {
        Answer(false);
        RestoreTimeScale();
    }
    // Closing leaves the owner and callback in place, so a reward reported in the same frame or
    // later can still be answered.
    if (flags->rewardAdClosed.exchange(false))
    {
        RestoreTimeScale();
        rewardedAd = false;
        RequestRewardBanner();
    }
    if (flags->rewardAdRewarded.exchange(false))
    {
        RestoreTimeScale();
        // Sent before the answer and even when the requester is gone.
        if (analytics) analytics->DesignEvent("ads:" + adsId);
        Answer(true);
        adsId.clear();
    }
}

void Ads::OnDestroy()
{
    RestoreTimeScale();
}

} // namespace Veltmoor
