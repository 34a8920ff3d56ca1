#pragma once
// The win sequence, one step after another: the win sound, (on a boss level) the boss's reward, the
// shared win animation, the small-cannon reward, (on an ordinary level) the roulette, and then the menus
// come back and a touch starts the next level. Each waiting step removes its own handler when it runs,
// so each step runs once per win; a step whose window does not exist passes straight on.
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class BossAttackView;
class HideBeyondScreen;
class ISmallCannonsReward;
class Level;
class LevelProgressTween;
class LoseWinTween;
class MainMenuTween;
class PlayWinElementsTween;
class PressToContinueTween;
class ScoreCounterTween;
class TouchScreenDetector;

namespace Platform
{
class AudioClip;
}

class WinGameView final : public Platform::Component
{
public:
    struct Parts
    {
        ISmallCannonsReward* smallCannonsRewardView = nullptr;
        MainMenuTween* mainMenuTween = nullptr;
        HideBeyondScreen* upgradeSection = nullptr;
        LoseWinTween* loseWinTween = nullptr;
        TouchScreenDetector* nextLevelButton = nullptr;
        PressToContinueTween* pressToContinueTween = nullptr;
        PlayWinElementsTween* playWinElementsTween = nullptr;
        LevelProgressTween* levelProgressTween = nullptr;
        ScoreCounterTween* scoreCounterTween = nullptr;
        const Platform::AudioClip* winClip = nullptr;
    };
    /// Editor references; binds the next-level touch.
    void SetParts(Parts parts);

    /// Injection method; both must outlive this component.
    void Construct(Level& level, BossAttackView& bossAttackView);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &WinGameView::Construct); }

    /// Raised on an ordinary level when the small-cannon window has closed: the roulette opens on it.
    Platform::Event<>& OnRouletteShowing() { return onRouletteShowing; }
    /// Raised when the sequence has reached its end state.
    Platform::Event<>& OnShowed() { return onShowed; }
    /// The roulette closed: the sequence goes on to its end state.
    void RouletteHid() { ActivateNextLevel(); }
    /// Whether the roulette step waits for RouletteHid (set when a roulette exists).
    void SetRouletteWaits(bool waits) { rouletteWaits = waits; }

    /// Whether the next-level touch is armed (the sequence is over).
    bool IsWaitingForNextLevel() const { return waitingForNextLevel; }

private:
    void ShowWin();
    void BossRewardEnded();
    void PlayWinAnimator();
    void ShowSmallCannon();
    void ShowRoulette();
    void ActivateNextLevel();
    void NextLevel();
    void SetNextLevelButton(bool active);

    Parts parts;
    Level* level = nullptr;
    bool rouletteWaits = false;
    // The boss's reward step may end before the win is raised (the boss dies, pays, then the level
    // completes): remembered, so the sequence does not wait for an end that has already come.
    bool bossRewardEnded = false;
    bool waitingForBossReward = false;
    bool waitingForNextLevel = false;
    Platform::Connection rewarding, bossReward, nextLevelClicked, step;
    Platform::Event<> onRouletteShowing, onShowed;
};

} // namespace Veltmoor
