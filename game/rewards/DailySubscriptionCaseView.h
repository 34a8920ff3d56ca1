#pragma once
// The daily VIP case: its prizes were granted before it opened, so it only shows them, one per opening
// from the end of the list; each press of close opens it again for the next, the last press closes it.
#include "game/rewards/CommonRewardCaseView.h"

#include <vector>

namespace Veltmoor
{

class DailySubscriptionCaseView final : public CommonRewardCaseView
{
public:
    /// Keeps a copy of `rewards`, then the common start.
    void Initialize(const std::vector<RewardCaseData>& rewards);
    void Close() override;
    /// Prizes not yet shown.
    std::size_t Left() const { return rewardCaseData.size(); }

    void OnDestroy() override;

private:
    void ShowNext();
    void More();
    void Reopened();

    std::vector<RewardCaseData> rewardCaseData;
    Platform::Connection opened;
};

} // namespace Veltmoor
