#pragma once
// The main screen's case: besides closing, its "more" button repeats the prize's kind once for a
// rewarded advertisement (OnRewardRepeated asks the owner for it) and is gone afterwards.
#include "game/rewards/CommonRewardCaseView.h"

#include <string>

namespace Veltmoor
{

class IAds;

class RewardCaseView final : public CommonRewardCaseView
{
public:
    /// Editor reference: the "more" button among the lower buttons.
    void SetMore(Platform::Button& button) { more = &button; }

    /// Shows "more" for the placement `adsId` of `ads` (which must outlive the case), then the common
    /// start.
    void Initialize(std::string adsId, IAds& ads);
    /// The "more" button: asks for the advertisement.
    void MoreByAd();
    /// The advertisement's answer: on success the case closes and opens again for the repeat.
    void More(bool success);
    bool MoreShown() const;

    void OnDestroy() override;

protected:
    void HandleOnShowingRewardEnded() override;

private:
    Platform::Button* more = nullptr;
    IAds* ads = nullptr;
    std::string adsId;
    Platform::Connection moreConnection;
};

} // namespace Veltmoor
