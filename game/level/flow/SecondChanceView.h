#pragma once
// The second-chance window. It opens over the frozen game when the turret dies, offers to continue for an
// advertisement while the advertisement bar runs, or for a life (spent, or bought with crystals when there
// is none), or to refuse. The window's animations call back into it: when it is fully open the offer's
// advertisement window starts; when its closing animation ends the chance is used or refused.
//
// Once a choice has started the window closing, further presses do nothing, so a quick second tap can
// neither spend a second life nor ask for a second advertisement.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <array>
#include <vector>

namespace Veltmoor
{

class IAds;
class LevelProgressTween;
class ScoreCounterTween;
class SecondChance;

namespace Platform
{
class Animator;
class Button;
class GameObject;
class UiImage;
class UiText;
} // namespace Platform

class SecondChanceView final : public Platform::Component
{
public:
    /// An advertisement bar at or below this share of its length counts as run out.
    static constexpr float MinAdsTime = 0.001f;

    struct Parts
    {
        Platform::Animator* animator = nullptr;
        LevelProgressTween* levelProgressTween = nullptr;
        ScoreCounterTween* scoreCounterTween = nullptr;
        Platform::UiImage* adsTimeProgress = nullptr;
        Platform::GameObject* existLifePopup = nullptr;
        Platform::GameObject* notExistLifePopup = nullptr;
        Platform::Button* watchAds = nullptr;
        Platform::Button* useLife = nullptr;
        Platform::Button* buyLife = nullptr;
        std::vector<Platform::Button*> refuseButtons;
        Platform::UiText* lifeCount = nullptr;
        Platform::UiText* lifePrice = nullptr;       // the life pack's price on the buy option
        Platform::GameObject* lifeCrystal = nullptr; // the crystal beside that price
        Platform::GameObject* lifeForAd = nullptr;   // shown instead of both when the pack costs an ad
    };
    /// Editor references; binds the buttons.
    void SetParts(Parts parts);

    /// Injection method; both services must outlive this component.
    void Construct(SecondChance& secondChance, IAds& ads);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &SecondChanceView::Construct);
    }

    /// Called by the opening animation when the window is fully open.
    void ActivateSecondChance();
    /// Called by the continue animation at its end.
    void UseSecondChance();
    /// Called by the refusal animation at its end.
    void Refuse();

    bool IsClosing() const { return closing; }

private:
    void ShowWindow();
    void ChangeAdsProgress(float current, float max);
    void WatchAds();
    void UseLife();
    void BuyLife();
    void HideWindowForever();
    void Reset();
    void RefreshLifeCount();
    void Collapse(bool collapse);

    Parts parts;
    SecondChance* secondChance = nullptr;
    IAds* ads = nullptr;
    bool closing = false;
    bool waitingForAd = false;
    std::array<Platform::Connection, 3> serviceConnections;
    Platform::Connection adsTime;
    std::vector<Platform::Connection> buttonConnections;
};

} // namespace Veltmoor
