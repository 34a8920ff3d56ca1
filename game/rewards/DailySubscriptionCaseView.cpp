/*
 * Uses the prize list as a stack: an opening pops the last entry and shows it. Close reopens the
 * case while entries are left and runs the common closing when none are.
 */
#include "game/rewards/DailySubscriptionCaseView.h"

namespace Veltmoor
{

void DailySubscriptionCaseView::Initialize(const std::vector<RewardCaseData>& rewards)
{
    rewardCaseData = rewards;
    opened = OnCaseOpened().Connect<&DailySubscriptionCaseView::ShowNext>(this);
    CommonRewardCaseView::Initialize();
}

void DailySubscriptionCaseView::OnDestroy()
{
    opened.Disconnect();
    CommonRewardCaseView::OnDestroy();
}

void DailySubscriptionCaseView::ShowNext()
{
    // Serves the first opening only; later ones come through Reopened.
    opened.Disconnect();
    tweenConnection.Disconnect();
    if (rewardCaseData.empty()) return;
    // Copied, because pop_back destroys the element a reference would point to.
    const RewardCaseData prize = rewardCaseData.back();
    rewardCaseData.pop_back();
    ShowReward(prize);
}

void DailySubscriptionCaseView::Close()
{
    if (!ButtonsUsable()) return;
    if (rewardCaseData.empty())
        CommonRewardCaseView::Close();
    else
        More();
}

void DailySubscriptionCaseView::More()
{
    Reopen(Platform::Event<>::Handler::Bind<&DailySubscriptionCaseView::Reopened>(this));
}

void DailySubscriptionCaseView::Reopened()
{
    PlaySound(parts.openedCaseClip);
    ShowNext();
}

} // namespace Veltmoor
