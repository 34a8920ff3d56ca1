/*
 * Offers one repeat of the prize: a press requests an advertisement, More receives its answer, and
 * a success hides the button and reopens the case through the base class.
 */
#include "game/rewards/RewardCaseView.h"

#include "game/foundation/IAds.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Veltmoor
{

void RewardCaseView::Initialize(std::string placement, IAds& service)
{
    adsId = std::move(placement);
    ads = &service;
    more->GetGameObject().SetActive(true);
    moreConnection = more->OnClick().Connect<&RewardCaseView::MoreByAd>(this);
    CommonRewardCaseView::Initialize();
}

bool RewardCaseView::MoreShown() const
{
    return more->GetGameObject().ActiveSelf();
}

void RewardCaseView::OnDestroy()
{
    moreConnection.Disconnect();
    CommonRewardCaseView::OnDestroy();
}

void RewardCaseView::MoreByAd()
{
    if (!ads || !ButtonsUsable() || !MoreShown()) return;
    ads->LoadRewardAd(
        *this, [this](bool success) { More(success); }, adsId);
}

void RewardCaseView::More(bool success)
{
    // Checked again because the button may have gone since the request, at the end of the showing
    // for instance; a second success then cannot reopen the case.
    if (!success || !MoreShown()) return;
    more->GetGameObject().SetActive(false);
    Reopen(Platform::Event<>::Handler::Bind<&RewardCaseView::HandleOnRewardRepeated>(this));
}

void RewardCaseView::HandleOnShowingRewardEnded()
{
    CommonRewardCaseView::HandleOnShowingRewardEnded();
    if (more) more->GetGameObject().SetActive(false);
}

} // namespace Veltmoor
