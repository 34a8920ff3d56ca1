#pragma once
// The animation of one reward case: a drone brings the case down over a darkening backdrop and leaves it,
// a hint invites a tap; the tap shakes and swells the case until a flash opens it; the prize pops, the
// buttons slide in; closing slides them away, shrinks the case and clears the backdrop. Every step runs
// on real time, so a slowed or paused game does not hold the case up. Without a tween system (a bare
// scene) each step completes at once.
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Veltmoor
{

namespace Platform
{
class Graphic;
class RectTransform;
class TweenManager;
class UiImage;
} // namespace Platform

class RewardCaseTween final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::RectTransform* drone = nullptr;       ///< the drone, which carries the case down
        Platform::RectTransform* droneCase = nullptr;   ///< the case, which stays when the drone leaves
        Platform::RectTransform* downButtons = nullptr; ///< the panel of the lower buttons
        Platform::Graphic* blockPanel = nullptr;        ///< the full-screen backdrop
        Platform::Graphic* pressToOpenHint = nullptr;
        Platform::UiImage* flash = nullptr;
        Platform::Vector2 droneShown{0, 0}, droneAbove{0, 1400};
        Platform::Vector2 caseShown{0, 0}; ///< under the drone; above the screen with it at first
        Platform::Vector2 buttonsShown{0, 0}, buttonsBelow{0, -700}, buttonsRight{1300, 0};
        Platform::Color blockPanelShowColor = Platform::Color(0.03f, 0.04f, 0.1f, 0.9f);
        Platform::Color blockPanelHideColor = Platform::Color(0.02f, 0.03f, 0.08f, 0);
        float droneShowDuration = 0.7f, droneHideDuration = 0.5f;
        float blockPanelShowColorDuration = 0.3f, blockPanelHideColorDuration = 0.3f;
        float pressToOpenHintColorDuration = 0.5f;
        Platform::Vector2 shakeStrength{22, 14};
        float caseScaleInShake = 1.25f, caseScalingInShakeDuration = 0.7f, shakeDuration = 0.8f;
        int vibrato = 18;
        float flashingDuration = 0.4f;
        float downButtonsShowDuration = 0.35f, downButtonsHideDuration = 0.3f;
        float droneCaseHideDuration = 0.3f;
    };

    /// Editor references and values.
    void SetParts(const Parts& parts) { this->parts = parts; }

    /// Places everything out of sight, then delivers the case; OnCaseShowed when it waits for the tap.
    void Initialize();
    /// Shakes the case open; OnCaseOpened at the flash.
    void OpenCase();
    /// The case settles back to its size under the prize.
    void ShowReward();
    /// The lower buttons slide in; `then` when they may be pressed.
    void ShowButtons(std::function<void()> then);
    /// The lower buttons slide away to the right, the case shrinks and the backdrop clears;
    /// OnShowingRewardEnded at the end.
    void HideButtons();

    Platform::Event<>& OnCaseShowed() { return onCaseShowed; }
    Platform::Event<>& OnCaseOpened() { return onCaseOpened; }
    Platform::Event<>& OnShowingRewardEnded() { return onShowingRewardEnded; }

    void OnDestroy() override;

private:
    Platform::TweenManager* Tweens() const;
    Platform::Vector2 CaseAbove() const;
    void ShowCase();
    void HideDrone();
    void OnDroneHid();
    void PlayFlash();
    void OnButtonsHid();

    Parts parts;
    Platform::Event<> onCaseShowed, onCaseOpened, onShowingRewardEnded;
};

} // namespace Veltmoor
