#pragma once
// The VIP button: the daily countdown ("23:59:59") or the ready text; a press once the countdown is out
// grants the day's prizes and brings the daily case on screen to show them; the button shakes now and
// then while the reward waits. It is there from the settings' first VIP level on.
#include "game/foundation/SystemLanguage.h"
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"

#include <string>

namespace Veltmoor
{

class DailySubscriptionCaseView;
class Level;
class Localization;
class ShakeTween;
class Subscription;

namespace Platform
{
class Button;
class RectTransform;
class UiText;
} // namespace Platform

class SubscriptionView final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::GameObject* panel = nullptr; ///< the button with its texts
        Platform::Button* openSubscriptionInfo = nullptr;
        Platform::UiText* timerText = nullptr;
        Platform::RectTransform* rewardCaseParent = nullptr;
        std::string rewardCaseAsset; ///< template of the daily case (a DailySubscriptionCaseView)
        std::string readyTextId;     ///< localisation of the text once the reward waits
        ShakeTween* shakeTween = nullptr;
        float shakeTime = 2.5f;
    };

    /// Editor references and values.
    void SetParts(Parts parts) { this->parts = std::move(parts); }

    /// Everything given must outlive the view.
    void Construct(Subscription& subscription, Level& level, Localization& localization);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &SubscriptionView::Construct);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The button's press: when the reward waits, grants it and shows the daily case.
    void HandleClickOnSubscription();
    DailySubscriptionCaseView* CurrentCase() const { return currentRewardCase.Get(); }

private:
    bool Offered() const;
    void SetTimer(float timer);
    void ShowRewardCase();
    void DestroyCase();

    Parts parts;
    Subscription* subscription = nullptr;
    Level* level = nullptr;
    Localization* localization = nullptr;
    Platform::Handle<DailySubscriptionCaseView> currentRewardCase;
    float shakeTimer = 0;
    int shownSeconds = -2;
    SystemLanguage shownLanguage = SystemLanguage::English;
    Platform::Connection timerConnection, pressConnection, endConnection;
};

} // namespace Veltmoor
