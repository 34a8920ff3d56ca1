#pragma once
// The rewarded-ads service on the desktop: no network, an advertisement that is a real-time countdown
// shown by a full-screen overlay, and notifications from a background thread as real services send them.
#include "platform/core/WorkerThread.h"
#include "platform/sdk/AdMode.h"
#include "platform/sdk/AdPresentation.h"
#include "platform/sdk/RewardedAds.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Veltmoor::Platform
{

struct DesktopAdSettings
{
    AdMode mode = AdMode::Complete;
    std::chrono::milliseconds initializeDelay{200};
    std::chrono::milliseconds loadDelay{500};
    /// How long the advertisement plays before the reward; CloseEarly closes it at half this time.
    std::chrono::milliseconds playDuration{5000};
    /// Close without waiting for the close button once it is offered: for headless runs with no overlay.
    bool autoClose = false;
    std::string rewardType = "reward";
    double rewardAmount = 1;
};

class DesktopRewardedAds final : public RewardedAds
{
public:
    /// Error codes the stand-in reports.
    static constexpr int ErrorUnavailable = 1;
    static constexpr int ErrorNoFill = 2;
    static constexpr int ErrorNotReady = 3;
    static constexpr int ErrorShowFailed = 4;

    explicit DesktopRewardedAds(DesktopAdSettings settings = {});
    /// Stops the background thread first: no handler runs once this returns.
    ~DesktopRewardedAds() override;

    /// In Unavailable mode `completion` never runs, as with a service that cannot be reached.
    void Initialize(std::function<void()> completion) override;
    /// Refused with a warning (no notification) while an advertisement is loading, loaded or showing.
    void Load(std::string adUnitId) override;
    bool IsLoaded() const override;
    void Show() override;

    /// What the advertisement overlay should draw now; safe from any thread.
    AdPresentation Presentation() const;
    /// The overlay's close button. Refused (false) unless the close button is offered.
    bool RequestClose();
    /// Waits up to `timeout` until no notification is pending (headless runs and tests).
    bool WaitUntilIdle(std::chrono::milliseconds timeout) const { return worker_.WaitIdle(timeout); }

private:
    enum class State
    {
        Empty,
        Loading,
        Loaded,
        Showing
    };

    void FinishLoad(std::uint64_t generation);
    void PlayedToEnd(std::uint64_t generation);
    void Close(std::uint64_t generation);

    const DesktopAdSettings settings_;
    mutable std::mutex mutex_;
    bool initialized_ = false;
    State state_ = State::Empty;
    /// Counts loads and showings so a delayed step of an earlier one does nothing.
    std::uint64_t generation_ = 0;
    std::string adUnitId_;
    WorkerThread::Clock::time_point playEnd_{};
    bool closeOffered_ = false;
    bool rewardEarned_ = false;
    // Last, so it is destroyed (joined) before everything its tasks touch.
    WorkerThread worker_;
};

} // namespace Veltmoor::Platform
