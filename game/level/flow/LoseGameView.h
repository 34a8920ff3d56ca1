#pragma once
// The lose sequence: when the second chance has expired the shared lose animation plays; its end shows
// the end-game button; that button covers the screen in black, resets the level to its start area and
// brings the menus back, and the black screen lifts.
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class GoldHolderView;
class HideBeyondScreen;
class Level;
class LevelBlackscreenView;
class LoseWinTween;
class MainMenuTween;
class PauseTween;
class PlayWinElementsTween;
class PressToContinueTween;
class SecondChance;

namespace Platform
{
class Button;
class GameObject;
} // namespace Platform

class LoseGameView final : public Platform::Component
{
public:
    struct Parts
    {
        LevelBlackscreenView* levelBlackscreenView = nullptr;
        PauseTween* pauseTween = nullptr;
        PressToContinueTween* pressToContinueTween = nullptr;
        MainMenuTween* mainMenuTween = nullptr;
        HideBeyondScreen* upgradesSection = nullptr;
        PlayWinElementsTween* playWinElementsTween = nullptr;
        LoseWinTween* loseWinTween = nullptr;
        Platform::Button* endGameButton = nullptr;
        /// The level's gold offer, shown over the lose screen when the level earned gold; the lose menu
        /// (`endMenu`, with the end-game button) waits until it has closed.
        GoldHolderView* goldHolderView = nullptr;
        Platform::GameObject* endMenu = nullptr;
    };
    /// Editor references; binds the end-game button.
    void SetParts(Parts parts);
    void SetPauseTween(PauseTween* pauseTween) { parts.pauseTween = pauseTween; }

    /// Injection method; both services must outlive this component.
    void Construct(Level& level, SecondChance& secondChance);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &LoseGameView::Construct); }

    /// Raised when the lose animation has finished.
    Platform::Event<>& OnShowed() { return onShowed; }
    /// For the lose screen's own animation.
    void ShowPressToContinue();

private:
    void ShowLoseAnimation();
    void ShowEnd();
    void OfferEnded();
    void EndGame();
    void Reset();

    Parts parts;
    Level* level = nullptr;
    bool ending = false;
    Platform::Connection expired, loseEnd, endGameClicked, offerEnded;
    Platform::Event<> onShowed;
};

} // namespace Veltmoor
