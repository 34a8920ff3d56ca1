/*
 * Turns button presses and service events into animations, and the end of those animations into
 * the final decision. ShowWindow prepares the popups and starts the opening animation. A press on
 * a life, a rewarded advertisement or a refusal sets closing and fires a trigger, but the game
 * stays frozen until the animation calls UseSecondChance or Refuse. The closing flag is shared by
 * the handlers, so the first choice wins until the window is shown again or Reset runs.
 */
#include "game/level/flow/SecondChanceView.h"

#include "game/foundation/IAds.h"
#include "game/level/flow/LevelProgressTween.h"
#include "game/level/flow/ScoreCounterTween.h"
#include "game/level/flow/SecondChance.h"
#include "game/level/flow/SecondChanceSettings.h"
#include "game/store/Pack.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <string>

namespace Veltmoor
{

void SecondChanceView::SetParts(Parts parts)
{
    this->parts = std::move(parts);
    buttonConnections.clear();
    if (this->parts.watchAds)
        buttonConnections.push_back(
            this->parts.watchAds->OnClick().Connect<&SecondChanceView::WatchAds>(this));
    if (this->parts.useLife)
        buttonConnections.push_back(this->parts.useLife->OnClick().Connect<&SecondChanceView::UseLife>(this));
    if (this->parts.buyLife)
        buttonConnections.push_back(this->parts.buyLife->OnClick().Connect<&SecondChanceView::BuyLife>(this));
    // Entries of this list must not be null; unlike the single buttons above, they are used
    // without a check.
    for (Platform::Button* refuse : this->parts.refuseButtons)
        buttonConnections.push_back(refuse->OnClick().Connect<&SecondChanceView::HideWindowForever>(this));
}

void SecondChanceView::Construct(SecondChance& secondChance, IAds& ads)
{
    this->secondChance = &secondChance;
    this->ads = &ads;
    serviceConnections = {secondChance.OnTryingGiveChance().Connect<&SecondChanceView::ShowWindow>(this),
                          secondChance.OnReseted().Connect<&SecondChanceView::Reset>(this),
                          secondChance.OnLifeBought().Connect<&SecondChanceView::UseLife>(this)};
}

void SecondChanceView::ShowWindow()
{
    closing = false;
    waitingForAd = false;
    // Connected anew for each opening, because ChangeAdsProgress drops the connection once the bar
    // has run out.
    adsTime = secondChance->OnAdsTimeChanged().Connect<&SecondChanceView::ChangeAdsProgress>(this);
    Collapse(true);
    const bool hasLife = secondChance->LifeCount() > 0;
    // Exactly one of the two popups is meant to show: a count of 1 or more offers spending a life,
    // 0 offers buying one.
    if (parts.existLifePopup) parts.existLifePopup->SetActive(hasLife);
    if (parts.notExistLifePopup) parts.notExistLifePopup->SetActive(!hasLife);
    RefreshLifeCount();
    // The pack's own price, as the shop shows it: the worksheet may have changed it, also to an ad.
    const PackSettings::PurchaseData& price = secondChance->LifePack().Pack().Purchase();
    const bool forAd = price.purchaseCurrency == PurchaseCurrency::Ads;
    if (parts.lifePrice)
    {
        parts.lifePrice->SetText(Pack::PriceText(price));
        parts.lifePrice->GetGameObject().SetActive(!forAd);
    }
    if (parts.lifeCrystal) parts.lifeCrystal->SetActive(!forAd);
    if (parts.lifeForAd) parts.lifeForAd->SetActive(forAd);
    if (parts.animator) parts.animator->SetTrigger(secondChance->Settings().View().LoseAdsLifeTrigger());
}

void SecondChanceView::ActivateSecondChance()
{
    if (secondChance) secondChance->ActivateSecondChance();
}

void SecondChanceView::ChangeAdsProgress(float current, float max)
{
    // The bar empties as time passes: 1.25 of 5 seconds gives 0.75. At 5.01 seconds the result is
    // about -0.002, which the test below also takes as run out. A zero length counts as empty and
    // avoids the division.
    const float fill = max > 0 ? (max - current) / max : 0.0f;
    if (parts.adsTimeProgress) parts.adsTimeProgress->SetFillAmount(fill);
    if (fill <= MinAdsTime)
    {
        // Dropping the connection keeps the hide trigger from firing again during this opening.
        adsTime.Disconnect();
        // An advertisement already playing may still pay out; only the option to start one goes.
        if (parts.animator && !closing)
            parts.animator->SetTrigger(secondChance->Settings().View().HideAdsTrigger());
    }
}

void SecondChanceView::WatchAds()
{
    // The flag is true from the start of an attempt, so an advertisement can be asked for even
    // before the countdown has begun.
    if (closing || waitingForAd || !secondChance->Data().AdsChanceAvailable()) return;
    waitingForAd = true;
    ads->LoadRewardAd(
        GetGameObject(),
        [this](bool rewarded)
        {
            // Cleared even without a reward, so the player can try another advertisement while
            // time remains.
            waitingForAd = false;
            // Waiting for an advertisement does not block the other buttons. If a life or a
            // refusal has begun closing the window meanwhile, the reward is ignored and no second
            // closing animation starts.
            if (!rewarded || closing) return;
            closing = true;
            if (parts.animator)
                parts.animator->SetTrigger(secondChance->Settings().View().UseSecondChanceTrigger());
        },
        secondChance->Settings().AdsId());
}

void SecondChanceView::UseLife()
{
    // A life bought also arrives here. If the window is already closing by then, it is left
    // unspent in the vault.
    if (closing || secondChance->LifeCount() <= 0) return;
    closing = true;
    secondChance->UseLife();
    // Shows the new count while the closing animation plays.
    RefreshLifeCount();
    if (parts.animator) parts.animator->SetTrigger(secondChance->Settings().View().UseSecondChanceTrigger());
}

void SecondChanceView::BuyLife()
{
    // The bought life comes back through OnLifeBought and is spent at once by UseLife.
    if (!closing) secondChance->BuyLife();
}

void SecondChanceView::HideWindowForever()
{
    if (closing) return;
    // The level is not lost yet; that happens when the end animation calls Refuse.
    closing = true;
    secondChance->PlayRandomLaugh();
    if (parts.animator) parts.animator->SetTrigger(secondChance->Settings().View().EndTrigger());
}

void SecondChanceView::UseSecondChance()
{
    // Undoes the Collapse(true) of ShowWindow before the service lets the game run on.
    Collapse(false);
    secondChance->UseSecondChance();
}

void SecondChanceView::Refuse()
{
    Collapse(false);
    secondChance->Refuse();
}

void SecondChanceView::Reset()
{
    // Clears what an earlier attempt left behind: the flags, the timer connection, the animation
    // and the partly emptied bar.
    closing = false;
    waitingForAd = false;
    adsTime.Disconnect();
    if (parts.animator) parts.animator->Play(secondChance->Settings().View().DefaultAnimName());
    if (parts.adsTimeProgress) parts.adsTimeProgress->SetFillAmount(1);
}

void SecondChanceView::RefreshLifeCount()
{
    if (parts.lifeCount) parts.lifeCount->SetText("x" + std::to_string(secondChance->LifeCount()));
}

void SecondChanceView::Collapse(bool collapse)
{
    if (parts.levelProgressTween)
        collapse ? parts.levelProgressTween->Collapse() : parts.levelProgressTween->Uncollapse();
    if (parts.scoreCounterTween)
        collapse ? parts.scoreCounterTween->Collapse() : parts.scoreCounterTween->Uncollapse();
}

} // namespace Veltmoor
