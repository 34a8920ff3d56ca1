/*
 * Draws the VIP countdown on its button and turns a press into a reward case. Construct must run
 * first; Start and Update do nothing without it. The timer event of the bonus then drives
 * SetTimer, while Update follows the player's level and times the shaking. A press runs through
 * ShowRewardCase, which grants the prizes before the case appears, and the case's end event leads
 * to DestroyCase.
 */
#include "game/rewards/SubscriptionView.h"

#include "game/foundation/TimerToTimeConverter.h"
#include "game/level/Level.h"
#include "game/presentation/ShakeTween.h"
#include "game/rewards/DailySubscriptionCaseView.h"
#include "game/rewards/Subscription.h"
#include "game/rewards/SubscriptionSettings.h"
#include "game/services/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"

namespace Veltmoor
{

void SubscriptionView::Construct(Subscription& service, Level& currentLevel, Localization& texts)
{
    subscription = &service;
    level = &currentLevel;
    localization = &texts;
    timerConnection =
        subscription->DailySubscriptionBonus().OnTimerChanged().Connect<&SubscriptionView::SetTimer>(this);
    pressConnection =
        parts.openSubscriptionInfo->OnClick().Connect<&SubscriptionView::HandleClickOnSubscription>(this);
}

bool SubscriptionView::Offered() const
{
    return level->CurrentLevel() >= subscription->Settings().AvailabilityLevelSubscribe();
}

void SubscriptionView::Start()
{
    if (!subscription) return;
    parts.panel->SetActive(Offered());
    parts.timerText->GetGameObject().SetActive(subscription->IsSubscriptionExist());
    SetTimer(subscription->DailySubscriptionBonus().CurrentTimer());
}

void SubscriptionView::Update()
{
    if (!subscription) return;
    // The level may reach the threshold while the scene runs; the panel is switched only when the
    // answer changes.
    if (parts.panel->ActiveSelf() != Offered()) parts.panel->SetActive(Offered());
    if (!subscription->DailySubscriptionBonus().IsTimerEnded() || !parts.shakeTween) return;
    // Only time spent with the reward ready is counted: at the default 2.5 the button shakes about
    // every 2.5 seconds of game time.
    shakeTimer += GetTime().DeltaTime();
    if (shakeTimer < parts.shakeTime) return;
    shakeTimer = 0;
    parts.shakeTween->Shake();
}

void SubscriptionView::OnDestroy()
{
    timerConnection.Disconnect();
    pressConnection.Disconnect();
    endConnection.Disconnect();
}

void SubscriptionView::SetTimer(float timer)
{
    parts.timerText->GetGameObject().SetActive(true);
    parts.openSubscriptionInfo->SetInteractable(timer <= 0);
    // The text changes once a second (or with the language), not every frame.
    const int shown = timer > 0 ? static_cast<int>(timer) : -1;
    // 59.9 and 59.2 both give 59, so the second call stops here. The last part of a second gives
    // 0, not -1, so the ready text still counts as a change; the initial -2 matches neither, so
    // the first call writes.
    if (shown == shownSeconds && localization->CurrentLanguage() == shownLanguage) return;
    shownSeconds = shown;
    shownLanguage = localization->CurrentLanguage();
    parts.timerText->SetText(timer > 0 ? TimerToTimeConverter::GetTime(timer, true)
                                       : localization->GetLocalization(parts.readyTextId));
}

void SubscriptionView::HandleClickOnSubscription()
{
    if (subscription && subscription->DailySubscriptionBonus().IsTimerEnded()) ShowRewardCase();
}

void SubscriptionView::ShowRewardCase()
{
    // Checked before the grant, so no prizes are handed out while an earlier case is still held.
    if (currentRewardCase) return;
    // Granted before the case shows, so closing the game during it loses nothing.
    if (!subscription->AddDailyRewards()) return;
    Platform::GameObject& object =
        GetScene().Instantiate(parts.rewardCaseAsset, &parts.rewardCaseParent->GetGameObject());
    DailySubscriptionCaseView* view = object.GetComponent<DailySubscriptionCaseView>();
    if (!view)
    {
        GetScene().Destroy(object);
        return;
    }
    currentRewardCase = view;
    // Connected before Initialize, so an end reported during it is heard.
    endConnection = view->OnRewardEnded().Connect<&SubscriptionView::DestroyCase>(this);
    view->Initialize(subscription->Settings().Rewards());
}

void SubscriptionView::DestroyCase()
{
    endConnection.Disconnect();
    if (DailySubscriptionCaseView* view = currentRewardCase.Get()) GetScene().Destroy(view->GetGameObject());
    // An empty handle lets the next period's case open.
    currentRewardCase = {};
}

} // namespace Veltmoor
