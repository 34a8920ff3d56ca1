#pragma once
// The main screen's case button: it shows the countdown ("59:59") or the ready text, takes a press only
// when the case is ready and shakes now and then while it is. A press brings a case on screen; the case's
// opening asks the holder for the prize, its "more" for the repeat, and its end removes it. The button is
// there only while the holder offers the case.
#include "game/foundation/SystemLanguage.h"
#include "game/store/RewardCaseData.h"
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"

#include <array>
#include <string>

namespace Veltmoor
{

class IAds;
class Localization;
class RewardCaseHolder;
class RewardCaseView;
class ShakeTween;

namespace Platform
{
class Button;
class RectTransform;
class UiText;
} // namespace Platform

class RewardCaseHolderView final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::GameObject* panel = nullptr; ///< the button with its texts, shown while the case is offered
        Platform::Button* showCase = nullptr;
        Platform::UiText* timerText = nullptr;
        Platform::RectTransform* rewardCaseParent = nullptr;
        std::string rewardCaseAsset; ///< template of the case (a RewardCaseView)
        ShakeTween* shakeTween = nullptr;
        float shakeTime = 2.5f;
    };

    /// Editor references and values.
    void SetParts(Parts parts) { this->parts = std::move(parts); }

    /// Everything given must outlive the view.
    void Construct(RewardCaseHolder& holder, Localization& localization, IAds& ads);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &RewardCaseHolderView::Construct);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The button's press: a case comes on screen unless one is there or the case is not ready.
    void ShowCase();
    /// The case on screen, if any.
    RewardCaseView* CurrentCase() const { return currentRewardCase.Get(); }

private:
    void SetTimer(float timer);
    void ShowReward(const RewardCaseData& prize);
    void AddReward();
    void RepeatReward();
    void DestroyCase();

    Parts parts;
    RewardCaseHolder* holder = nullptr;
    Localization* localization = nullptr;
    IAds* ads = nullptr;
    Platform::Handle<RewardCaseView> currentRewardCase;
    float shakeTimer = 0;
    int shownSeconds = -2;
    SystemLanguage shownLanguage = SystemLanguage::English;
    std::array<Platform::Connection, 2> holderConnections;
    std::array<Platform::Connection, 3> caseConnections;
    Platform::Connection pressConnection;
};

} // namespace Veltmoor
