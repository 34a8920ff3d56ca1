/*
 * Leads one reward case through delivery, opening, prize and closing. Delivery, opening and
 * closing each hook an event of the tween, start its animation and unhook when the event comes;
 * tweenConnection serves them in turn, so one tween event is awaited at a time. Taps on the case
 * are gated by its button's interactable state, the lower buttons by buttonsUsable.
 */
#include "game/rewards/CommonRewardCaseView.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/rewards/RewardCaseTween.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <string>

namespace Veltmoor
{

void CommonRewardCaseView::Initialize()
{
    buttonConnections[0] = parts.openCase->OnClick().Connect<&CommonRewardCaseView::OpenCase>(this);
    buttonConnections[1] = parts.close->OnClick().Connect<&CommonRewardCaseView::Close>(this);
    parts.openCase->SetInteractable(false);
    SetButtonsUsable(false);
    parts.rewardPopup->SetActive(false);
    parts.rewardCase->SetTexture(parts.caseCloseSkin);
    // Hooked before the tween's Initialize: without a tween manager that call raises OnCaseShowed
    // before it returns, and a later hook would miss it, leaving the case locked.
    tweenConnection =
        parts.rewardCaseTween->OnCaseShowed().Connect<&CommonRewardCaseView::OnCaseShowedSuccess>(this);
    GetGameObject().SetActive(true);
    parts.rewardCaseTween->Initialize();
}

void CommonRewardCaseView::OnDestroy()
{
    tweenConnection.Disconnect();
    for (Platform::Connection& c : buttonConnections)
        c.Disconnect();
}

bool CommonRewardCaseView::CanOpen() const
{
    return parts.openCase->Interactable();
}

void CommonRewardCaseView::OnCaseShowedSuccess()
{
    tweenConnection.Disconnect();
    parts.openCase->SetInteractable(true);
}

void CommonRewardCaseView::OpenCase()
{
    if (!parts.openCase->Interactable()) return;
    // Locked for the length of the shake, so a second tap cannot start another opening.
    parts.openCase->SetInteractable(false);
    tweenConnection =
        parts.rewardCaseTween->OnCaseOpened().Connect<&CommonRewardCaseView::HandleOnCaseOpened>(this);
    parts.rewardCaseTween->OpenCase();
}

void CommonRewardCaseView::HandleOnCaseOpened()
{
    PlaySound(parts.openedCaseClip);
    // The tween raises OnCaseOpened for a reopening too, so this hook ends before a listener can
    // start one.
    tweenConnection.Disconnect();
    onCaseOpened.Invoke();
}

void CommonRewardCaseView::HandleOnRewardRepeated()
{
    PlaySound(parts.openedCaseClip);
    tweenConnection.Disconnect();
    onRewardRepeated.Invoke();
}

void CommonRewardCaseView::ShowReward(const RewardCaseData& prize)
{
    // The prize kind is the index into prizeSkins, so that array must keep the enum's order.
    parts.rewardSkin->SetTexture(parts.prizeSkins[static_cast<std::size_t>(prize.RewardCaseType())]);
    parts.rewardCount->SetText("+" + std::to_string(prize.Count()));
    parts.rewardCase->SetTexture(parts.caseOpenSkin);
    parts.rewardPopup->SetActive(true);
    parts.rewardCaseTween->ShowReward();
    // The buttons stay unusable until they have slid in; Close ignores a press before that.
    parts.rewardCaseTween->ShowButtons([this] { SetButtonsUsable(true); });
}

void CommonRewardCaseView::Close()
{
    if (!buttonsUsable) return;
    PlaySound(parts.buttonClickClip);
    SetButtonsUsable(false);
    // The prize has been seen: it leaves with the buttons rather than hang over the shrinking case.
    parts.rewardPopup->SetActive(false);
    tweenConnection = parts.rewardCaseTween->OnShowingRewardEnded()
                          .Connect<&CommonRewardCaseView::HandleOnShowingRewardEnded>(this);
    parts.rewardCaseTween->HideButtons();
}

void CommonRewardCaseView::HandleOnShowingRewardEnded()
{
    tweenConnection.Disconnect();
    // Comes last, because the owner may destroy this case in answer.
    onRewardEnded.Invoke();
}

// Bypasses OpenCase and its handler, so onCaseOpened is not raised again. `opened` has to end
// tweenConnection itself, as HandleOnRewardRepeated does.
void CommonRewardCaseView::Reopen(Platform::Event<>::Handler opened)
{
    PlaySound(parts.buttonClickClip);
    SetButtonsUsable(false);
    parts.rewardPopup->SetActive(false);
    parts.rewardCase->SetTexture(parts.caseCloseSkin);
    tweenConnection = parts.rewardCaseTween->OnCaseOpened().Connect(opened);
    parts.rewardCaseTween->OpenCase();
}

void CommonRewardCaseView::SetButtonsUsable(bool usable)
{
    buttonsUsable = usable;
    for (Platform::Selectable* button : parts.downButtons)
        button->SetInteractable(usable);
}

void CommonRewardCaseView::PlaySound(const Platform::AudioClip* clip) const
{
    if (!clip) return;
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(clip));
}

} // namespace Veltmoor
