/*
 * Chains the steps of a win through events. ShowWin starts on the level's rewarding event;
 * PlayWinAnimator and ShowSmallCannon each hook the next step to the end of their own window
 * through the one shared connection, and ShowRoulette either passes straight on or stops until
 * RouletteHid. ActivateNextLevel is the end state, which arms the touch, and NextLevel clears it
 * away and starts the level. SetParts and Construct must both have run before a win is raised.
 */
#include "game/level/flow/WinGameView.h"

#include "game/enemies/BossAttackView.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/BackgroundMusicEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/foundation/events/StopBackgroundMusicEvent.h"
#include "game/level/Level.h"
#include "game/level/flow/ISmallCannonsReward.h"
#include "game/level/flow/LevelProgressTween.h"
#include "game/level/flow/LoseWinTween.h"
#include "game/level/flow/PlayWinElementsTween.h"
#include "game/level/flow/PressToContinueTween.h"
#include "game/level/flow/ScoreCounterTween.h"
#include "game/presentation/HideBeyondScreen.h"
#include "game/presentation/MainMenuTween.h"
#include "game/presentation/TouchScreenDetector.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor
{

void WinGameView::SetParts(Parts parts)
{
    this->parts = parts;
    // Dropped first, so a repeated call does not leave the previous button bound.
    nextLevelClicked.Disconnect();
    if (parts.nextLevelButton)
    {
        nextLevelClicked = parts.nextLevelButton->OnClicked().Connect<&WinGameView::NextLevel>(this);
        SetNextLevelButton(false);
    }
}

void WinGameView::Construct(Level& level, BossAttackView& bossAttackView)
{
    this->level = &level;
    rewarding = level.OnRewarding().Connect<&WinGameView::ShowWin>(this);
    bossReward = bossAttackView.OnEnded().Connect<&WinGameView::BossRewardEnded>(this);
}

// The boss's reward and the win may come in either order. If the reward ends first, only the flag
// is set and ShowWin later passes straight through. If the win came first, ShowWin is waiting and
// this call resumes the sequence; clearing the wait keeps a second end event from playing it
// again.
void WinGameView::BossRewardEnded()
{
    bossRewardEnded = true;
    if (!waitingForBossReward) return;
    waitingForBossReward = false;
    PlayWinAnimator();
}

void WinGameView::ShowWin()
{
    if (EventsBus* bus = EventsBus::Instance())
    {
        bus->Notify(StopBackgroundMusicEvent());
        if (parts.winClip) bus->Notify(PlaySoundEvent(parts.winClip));
    }
    // A boss level's own reward step comes first.
    if (level->IsBossLevel() && !bossRewardEnded)
    {
        waitingForBossReward = true;
        return;
    }
    PlayWinAnimator();
}

void WinGameView::PlayWinAnimator()
{
    if (!parts.loseWinTween)
    {
        ShowSmallCannon();
        return;
    }
    // Connected before the tween starts, so an end raised during the call itself is not missed.
    step = parts.loseWinTween->OnShowingWinEnd().Connect<&WinGameView::ShowSmallCannon>(this);
    parts.loseWinTween->Win();
}

void WinGameView::ShowSmallCannon()
{
    step.Disconnect();
    if (!parts.smallCannonsRewardView)
    {
        ShowRoulette();
        return;
    }
    step = parts.smallCannonsRewardView->OnRewardWindowClosed().Connect<&WinGameView::ShowRoulette>(this);
    parts.smallCannonsRewardView->ShowSmallCannonReward();
}

void WinGameView::ShowRoulette()
{
    step.Disconnect();
    // A boss level skips the roulette and its event. An ordinary level with no waiting roulette
    // still raises the event, then goes on at once.
    if (level->IsBossLevel() || !rouletteWaits)
    {
        if (!level->IsBossLevel()) onRouletteShowing.Invoke();
        ActivateNextLevel();
        return;
    }
    onRouletteShowing.Invoke();
}

void WinGameView::ActivateNextLevel()
{
    // RouletteHid is public and can call this at any time, so the end state is entered only during
    // a win and not while the touch is already armed.
    if (waitingForNextLevel || level->LevelState() != LevelState::Win) return;
    // The remembered reward is used up here; kept, it would make the next boss level skip the wait
    // for its own.
    bossRewardEnded = false;
    level->SetWinStateLevel();
    // Listeners run before the touch is armed, so IsWaitingForNextLevel is still false for them.
    onShowed.Invoke();
    waitingForNextLevel = true;
    SetNextLevelButton(true);
    if (parts.playWinElementsTween) parts.playWinElementsTween->Show(0.2f);
    if (parts.pressToContinueTween) parts.pressToContinueTween->Activate();
    if (parts.mainMenuTween) parts.mainMenuTween->Show(0);
    if (parts.upgradeSection) parts.upgradeSection->ShowIndependent({});
}

void WinGameView::NextLevel()
{
    // Cleared before anything else happens, so a second touch cannot start the level twice.
    if (!waitingForNextLevel) return;
    waitingForNextLevel = false;
    SetNextLevelButton(false);
    if (parts.pressToContinueTween) parts.pressToContinueTween->Deactivate();
    if (parts.playWinElementsTween) parts.playWinElementsTween->Hide(0);
    if (parts.levelProgressTween)
    {
        parts.levelProgressTween->Hide(0);
        parts.levelProgressTween->Show(0);
    }
    if (parts.mainMenuTween) parts.mainMenuTween->Hide(0);
    if (parts.scoreCounterTween) parts.scoreCounterTween->Show(0);
    if (parts.upgradeSection) parts.upgradeSection->HideIndependent({}, 0, true);
    level->StartLevel();
    // Brings back the music that ShowWin stopped.
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(BackgroundMusicEvent());
}

void WinGameView::SetNextLevelButton(bool active)
{
    if (!parts.nextLevelButton) return;
    parts.nextLevelButton->ChangeEnableState(active);
    parts.nextLevelButton->GetGameObject().SetActive(active);
}

} // namespace Veltmoor
