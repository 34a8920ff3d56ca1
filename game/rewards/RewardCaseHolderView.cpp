/*
 * Links the case button to the holder, which owns the countdown and the prizes. A press spawns a
 * case; its opening asks the holder for a prize, which comes back through OnRewardAdded to
 * ShowReward and so to the case. The case's end destroys it and frees the button for another.
 */
#include "game/rewards/RewardCaseHolderView.h"

#include "game/foundation/TimerToTimeConverter.h"
#include "game/presentation/ShakeTween.h"
#include "game/rewards/RewardCaseView.h"
#include "game/services/Localization.h"
#include "game/store/RewardCaseHolder.h"
#include "game/store/RewardCaseSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"

namespace Veltmoor
{

void RewardCaseHolderView::Construct(RewardCaseHolder& caseHolder, Localization& texts, IAds& adsService)
{
    holder = &caseHolder;
    localization = &texts;
    ads = &adsService;
    holderConnections[0] = holder->OnTimerUpdated().Connect<&RewardCaseHolderView::SetTimer>(this);
    holderConnections[1] = holder->OnRewardAdded().Connect<&RewardCaseHolderView::ShowReward>(this);
    pressConnection = parts.showCase->OnClick().Connect<&RewardCaseHolderView::ShowCase>(this);
}

void RewardCaseHolderView::Start()
{
    if (!holder) return;
    parts.panel->SetActive(holder->IsCaseAvailable());
    // Fills in the text and button state without waiting for the holder's next timer event.
    SetTimer(holder->ChestTimer());
}

void RewardCaseHolderView::Update()
{
    if (!holder) return;
    // Offered from the win that makes it available; the panel rides the menu, which leaves during play.
    if (parts.panel->ActiveSelf() != holder->IsCaseAvailable())
        parts.panel->SetActive(holder->IsCaseAvailable());
    if (!holder->IsOpened() || !parts.shakeTween) return;
    // Time gathers only while the case is ready. With a shakeTime of 2.5 a shake is asked for
    // about every 2.5 seconds; the overshoot is dropped, so a gap can run up to a frame longer.
    shakeTimer += GetTime().DeltaTime();
    if (shakeTimer < parts.shakeTime) return;
    shakeTimer = 0;
    parts.shakeTween->Shake();
}

void RewardCaseHolderView::OnDestroy()
{
    // The holder outlives this view, so its events must stop calling here before the view is gone.
    for (Platform::Connection& c : holderConnections)
        c.Disconnect();
    for (Platform::Connection& c : caseConnections)
        c.Disconnect();
    pressConnection.Disconnect();
}

void RewardCaseHolderView::SetTimer(float timer)
{
    parts.showCase->SetInteractable(timer <= 0);
    // The text changes once a second (or with the language), not every frame.
    const int shown = timer > 0 ? static_cast<int>(timer) : -1;
    // 59.9 and 59.1 both give 59 and leave the text alone; 0.4 gives 0, still a countdown, and 0
    // gives -1, the ready text. The starting shownSeconds of -2 matches none of these, so the
    // first call writes the text.
    if (shown == shownSeconds && localization->CurrentLanguage() == shownLanguage) return;
    shownSeconds = shown;
    shownLanguage = localization->CurrentLanguage();
    parts.timerText->SetText(timer > 0 ? TimerToTimeConverter::GetTime(timer, false)
                                       : localization->GetLocalization(holder->Settings().LocalizationId()));
}

void RewardCaseHolderView::ShowCase()
{
    // Checks readiness again although the button is locked during the countdown, since this method
    // is public. The handle check keeps it to one case at a time.
    if (!holder || currentRewardCase || !holder->IsOpened()) return;
    Platform::GameObject& object =
        GetScene().Instantiate(parts.rewardCaseAsset, &parts.rewardCaseParent->GetGameObject());
    RewardCaseView* view = object.GetComponent<RewardCaseView>();
    if (!view)
    {
        GetScene().Destroy(object);
        return;
    }
    currentRewardCase = view;
    caseConnections[0] = view->OnCaseOpened().Connect<&RewardCaseHolderView::AddReward>(this);
    caseConnections[1] = view->OnRewardRepeated().Connect<&RewardCaseHolderView::RepeatReward>(this);
    caseConnections[2] = view->OnRewardEnded().Connect<&RewardCaseHolderView::DestroyCase>(this);
    view->Initialize(holder->Settings().AdsId(), *ads);
}

void RewardCaseHolderView::AddReward()
{
    // A table that grants nothing leaves nothing to show: the case goes at once.
    if (!holder->AddReward()) DestroyCase();
}

void RewardCaseHolderView::RepeatReward()
{
    holder->RepeatReward();
}

void RewardCaseHolderView::ShowReward(const RewardCaseData& prize)
{
    // A prize that arrives with no case on screen is not shown.
    if (RewardCaseView* view = currentRewardCase.Get()) view->ShowReward(prize);
}

// Runs inside an event the case itself is raising, so the hooks go first and the view is not used
// after Destroy. Clearing the handle lets the next press through.
void RewardCaseHolderView::DestroyCase()
{
    for (Platform::Connection& c : caseConnections)
        c.Disconnect();
    if (RewardCaseView* view = currentRewardCase.Get()) GetScene().Destroy(view->GetGameObject());
    currentRewardCase = {};
}

} // namespace Veltmoor
