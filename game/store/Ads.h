#pragma once
// The one service that shows rewarded advertisements: it keeps one loaded, shows it on request with the
// game standing still, and tells the requester whether the reward was earned. It lives outside the
// container and survives scene reloads, so a requester is remembered with its owner and its answer is
// dropped once that owner is gone.
//
// The ad service may report on a thread of its own; its handlers only log and set flags, and everything
// that touches the game (time scale, the requester, analytics, the next load) happens in Update.
#include "game/foundation/IAds.h"
#include "game/foundation/Singleton.h"
#include "platform/scene/Handle.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace Veltmoor
{

namespace Platform
{
class Analytics;
class RewardedAds;
} // namespace Platform

class Ads final : public Singleton<Ads>, public IAds
{
public:
    static constexpr const char* ObjectName = "Ads";

    /// Starts the ad service for the unit `adUnitId` and sends design events to `analytics`; both must
    /// outlive the requests (the handlers left with the ad service touch nothing of this object). Only the
    /// first call has an effect: a reloaded scene finds the service running. Without a call (or with no ad
    /// service) every request answers false at once.
    void Use(Platform::RewardedAds* sdk, Platform::Analytics& analytics, std::string adUnitId);

    void LoadRewardAd(const Platform::Object& owner, RewardAction action, std::string_view adsId) override;

    /// True from the showing of an advertisement until it ends.
    bool IsShowing() const override { return scaleBefore.has_value(); }

    void Update() override;
    void OnDestroy() override;

private:
    // Shared with the handlers, which may still be running on the ad service's thread after this object
    // is gone.
    struct Flags
    {
        std::atomic<bool> initialized{false};
        std::atomic<bool> failed{false};
        std::atomic<bool> rewardAdClosed{false};
        std::atomic<bool> rewardAdRewarded{false};
    };

    void RequestRewardBanner();
    void Answer(bool rewarded);
    void RestoreTimeScale();

    Platform::RewardedAds* sdk = nullptr;
    Platform::Analytics* analytics = nullptr;
    std::string adUnitId;
    std::shared_ptr<Flags> flags = std::make_shared<Flags>();
    bool rewardedAd = false; // a load was asked for (it may never finish)
    Platform::Handle<const Platform::Object> owner;
    RewardAction rewardAction;
    std::string adsId;
    std::optional<float> scaleBefore;
};

} // namespace Veltmoor
