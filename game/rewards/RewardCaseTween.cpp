/*
 * Animates a reward case: a drone brings it and leaves, a hint pulses until the tap, the case
 * shakes open with a flash, the buttons slide in and out, and the case shrinks away. Completion
 * callbacks link the steps, and events tell the owner when the case has landed, opened and
 * cleared. Without a tween manager the animations are skipped and the same events are raised
 * before the call returns, so listeners must be connected before a step starts.
 */
#include "game/rewards/RewardCaseTween.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

using namespace Platform;

namespace
{
// The steps run on real time and end with their owner.
template <typename T> T& Real(T& tween, Component& owner)
{
    tween.SetUpdate(true).SetLink(owner.GetGameObject());
    return tween;
}
} // namespace

Vector2 RewardCaseTween::CaseAbove() const
{
    // Keeps the case at the same offset from the drone above the screen as at its landing place.
    // With droneAbove at y 900, droneShown at 100 and caseShown at 0, the case starts at 800.
    return parts.caseShown + (parts.droneAbove - parts.droneShown);
}

TweenManager* RewardCaseTween::Tweens() const
{
    return GetScene().GetSystem<TweenManager>();
}

void RewardCaseTween::OnDestroy()
{
    // Misses the hint's fade, whose target is the hint; that one ends through its link to the game
    // object.
    if (TweenManager* tweens = Tweens()) tweens->KillTarget(this);
}

void RewardCaseTween::Initialize()
{
    parts.drone->SetAnchoredPosition(parts.droneAbove);
    parts.droneCase->SetAnchoredPosition(CaseAbove());
    parts.downButtons->SetAnchoredPosition(parts.buttonsBelow);
    // The closing step shrinks the case to nothing, so a new delivery has to restore its size.
    parts.droneCase->GetTransform().SetLocalScale({1, 1, 1});
    parts.blockPanel->SetColor(parts.blockPanelHideColor);
    parts.pressToOpenHint->SetAlpha(0);
    parts.flash->GetGameObject().SetActive(false);
    ShowCase();
}

void RewardCaseTween::ShowCase()
{
    parts.blockPanel->GetGameObject().SetActive(true);
    TweenManager* tweens = Tweens();
    if (!tweens)
    {
        parts.blockPanel->SetColor(parts.blockPanelShowColor);
        parts.drone->SetAnchoredPosition(parts.droneShown);
        parts.droneCase->SetAnchoredPosition(parts.caseShown);
        HideDrone();
        return;
    }
    Tween colour = UiTweens::ColorTo(*tweens, *parts.blockPanel, parts.blockPanelShowColor,
                                     parts.blockPanelShowColorDuration);
    Real(colour, *this).SetTarget(this);
    Tween fly = UiTweens::AnchorPos(*tweens, *parts.drone, parts.droneShown, parts.droneShowDuration);
    Real(fly, *this).SetTarget(this).SetEase(Ease::OutQuad).OnComplete([this] { HideDrone(); });
    // Same duration and easing as the drone, with the offset kept by CaseAbove, so the case looks
    // carried. Only the drone's tween has a completion callback, so HideDrone runs once.
    Tween carried = UiTweens::AnchorPos(*tweens, *parts.droneCase, parts.caseShown, parts.droneShowDuration);
    Real(carried, *this).SetTarget(this).SetEase(Ease::OutQuad);
}

void RewardCaseTween::HideDrone()
{
    TweenManager* tweens = Tweens();
    if (!tweens)
    {
        parts.drone->SetAnchoredPosition(parts.droneAbove);
        OnDroneHid();
        return;
    }
    // Only the drone goes back up; the case stays where it landed.
    Tween away = UiTweens::AnchorPos(*tweens, *parts.drone, parts.droneAbove, parts.droneHideDuration);
    Real(away, *this).SetTarget(this).SetEase(Ease::InQuad).OnComplete([this] { OnDroneHid(); });
}

void RewardCaseTween::OnDroneHid()
{
    if (TweenManager* tweens = Tweens())
    {
        // Targeted at the hint so that OpenCase can stop it alone. It loops without end and never
        // completes, which is why onCaseShowed is raised right after it starts and not from a
        // callback.
        Tween hint = UiTweens::Fade(*tweens, *parts.pressToOpenHint, 1, parts.pressToOpenHintColorDuration);
        Real(hint, *this).SetTarget(parts.pressToOpenHint).SetLoops(-1, LoopType::Yoyo);
    }
    else
        parts.pressToOpenHint->SetAlpha(1);
    onCaseShowed.Invoke();
}

void RewardCaseTween::OpenCase()
{
    TweenManager* tweens = Tweens();
    // Stopped before the alpha is set, or the endless fade would go on writing over the zero.
    if (tweens) tweens->KillTarget(parts.pressToOpenHint);
    parts.pressToOpenHint->SetAlpha(0);
    if (!tweens)
    {
        PlayFlash();
        onCaseOpened.Invoke();
        return;
    }
    RectTransform& rect = *parts.droneCase;
    // The lambdas capture the part itself, not the local name `rect`, so they stay valid after
    // this method returns for as long as the part exists.
    Tween shake = tweens->Shake([&rect] { return rect.AnchoredPosition(); },
                                [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, parts.shakeDuration,
                                parts.shakeStrength, parts.vibrato, 90, true);
    Tween swell =
        tweens->Scale(rect.GetTransform(), parts.caseScaleInShake, parts.caseScalingInShakeDuration);
    Sequence sequence = tweens->Sequence();
    // The swell runs alongside the shake, and the case counts as opened only when both are done.
    sequence.Append(shake).Join(swell);
    Real(sequence, *this)
        .SetTarget(this)
        .OnComplete(
            [this]
            {
                // The event follows the start of the flash, not its end, so the owner changes the
                // case's picture while the flash plays.
                PlayFlash();
                onCaseOpened.Invoke();
            });
}

void RewardCaseTween::PlayFlash()
{
    UiImage& flash = *parts.flash;
    // Last among its siblings, so it is drawn over them.
    flash.GetTransform().SetAsLastSibling();
    flash.GetGameObject().SetActive(true);
    TweenManager* tweens = Tweens();
    if (!tweens)
    {
        flash.GetGameObject().SetActive(false);
        return;
    }
    flash.SetColor(Color(1, 1, 1, 0));
    // A flashingDuration of 0.4 gives 0.2 seconds up to full white and 0.2 back to clear.
    const float half = parts.flashingDuration / 2;
    Tween in = UiTweens::ColorTo(*tweens, flash, Color::White(), half);
    Tween out = UiTweens::ColorTo(*tweens, flash, Color(1, 1, 1, 0), half);
    Sequence sequence = tweens->Sequence();
    sequence.Append(in).Append(out);
    Real(sequence, *this).SetTarget(this).OnComplete([&flash] { flash.GetGameObject().SetActive(false); });
}

void RewardCaseTween::ShowReward()
{
    if (TweenManager* tweens = Tweens())
    {
        // Brings the case back from the size it swelled to while shaking; OutBack goes a little
        // past full size before it settles.
        Tween settle = tweens->Scale(parts.droneCase->GetTransform(), 1.0f, 0.6f);
        Real(settle, *this).SetTarget(this).SetEase(Ease::OutBack);
    }
    else
        parts.droneCase->GetTransform().SetLocalScale({1, 1, 1});
}

void RewardCaseTween::ShowButtons(std::function<void()> then)
{
    // The buttons may still stand at their shown place after a reopening, so they are put below
    // again to slide in afresh.
    parts.downButtons->SetAnchoredPosition(parts.buttonsBelow);
    TweenManager* tweens = Tweens();
    if (!tweens)
    {
        parts.downButtons->SetAnchoredPosition(parts.buttonsShown);
        if (then) then();
        return;
    }
    Tween in =
        UiTweens::AnchorPos(*tweens, *parts.downButtons, parts.buttonsShown, parts.downButtonsShowDuration);
    Real(in, *this)
        .SetTarget(this)
        .SetEase(Ease::OutQuad)
        .OnComplete(
            [then = std::move(then)]
            {
                if (then) then();
            });
}

void RewardCaseTween::HideButtons()
{
    TweenManager* tweens = Tweens();
    if (!tweens)
    {
        parts.downButtons->SetAnchoredPosition(parts.buttonsRight);
        OnButtonsHid();
        return;
    }
    Tween away =
        UiTweens::AnchorPos(*tweens, *parts.downButtons, parts.buttonsRight, parts.downButtonsHideDuration);
    // The case starts to shrink only when the buttons are gone.
    Real(away, *this).SetTarget(this).SetEase(Ease::InQuad).OnComplete([this] { OnButtonsHid(); });
}

void RewardCaseTween::OnButtonsHid()
{
    TweenManager* tweens = Tweens();
    if (!tweens)
    {
        parts.droneCase->GetTransform().SetLocalScale({0, 0, 0});
        parts.blockPanel->SetColor(parts.blockPanelHideColor);
        onShowingRewardEnded.Invoke();
        return;
    }
    Tween shrink = tweens->Scale(parts.droneCase->GetTransform(), 0.0f, parts.droneCaseHideDuration);
    Tween clear = UiTweens::ColorTo(*tweens, *parts.blockPanel, parts.blockPanelHideColor,
                                    parts.blockPanelHideColorDuration);
    Sequence sequence = tweens->Sequence();
    sequence.Append(shrink).Join(clear);
    // Raised once both the shrinking and the panel's fade are done. Nothing follows it, as the
    // owner may destroy the case in answer.
    Real(sequence, *this).SetTarget(this).OnComplete([this] { onShowingRewardEnded.Invoke(); });
}

} // namespace Veltmoor
