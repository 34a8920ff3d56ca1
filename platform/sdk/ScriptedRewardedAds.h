#pragma once
// Rewarded ads for tests: records what the game asked for, and the test decides which notification
// arrives, when, and from which thread.
#include "platform/sdk/RewardedAds.h"

#include <string>
#include <vector>

namespace Veltmoor::Platform
{

class ScriptedRewardedAds final : public RewardedAds
{
public:
    void Initialize(std::function<void()> completion) override;
    void Load(std::string adUnitId) override;
    bool IsLoaded() const override;
    /// Records the call and uses up the loaded advertisement; nothing is notified until the test says so.
    void Show() override;

    /// Runs the completions of every Initialize so far (each once) on the calling thread.
    void CompleteInitialization();
    /// Makes IsLoaded true and sends onAdLoaded.
    void FireLoaded();
    void FireFailedToLoad(AdError error);
    void FireOpening();
    void FireFailedToShow(AdError error);
    /// Sends onAdClosed; IsLoaded stays false until the next FireLoaded.
    void FireClosed();
    void FireUserEarnedReward(const std::string& type = "reward", double amount = 1);

    int InitializeCalls() const;
    /// Ad unit ids of every Load, oldest first.
    std::vector<std::string> LoadRequests() const;
    int ShowCalls() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> completions_;
    int initializeCalls_ = 0;
    std::vector<std::string> loads_;
    int shows_ = 0;
    bool loaded_ = false;
};

} // namespace Veltmoor::Platform
