#include "game/level/flow/LoseGameView.h"

#include "game/economy/GoldHolderView.h"
#include "game/level/Level.h"
#include "game/level/flow/LevelBlackscreenView.h"
#include "game/level/flow/LoseWinTween.h"
#include "game/level/flow/PauseTween.h"
#include "game/level/flow/PlayWinElementsTween.h"
#include "game/level/flow/PressToContinueTween.h"
#include "game/level/flow/SecondChance.h"
#include "game/presentation/HideBeyondScreen.h"
#include "game/presentation/MainMenuTween.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Veltmoor
{

void LoseGameView::SetParts(Parts parts)
{
    this->parts = parts;
    endGameClicked.Disconnect();
    if (parts.endGameButton)
        endGameClicked = parts.endGameButton->OnClick().Connect<&LoseGameView::EndGame>(this);
    // The offer hides the end menu; once it is taken or declined the menu must come back, or the lost
    // level cannot be left.
    offerEnded.Disconnect();
    if (parts.goldHolderView)
        offerEnded = parts.goldHolderView->OnOfferEnded().Connect<&LoseGameView::OfferEnded>(this);
}

void LoseGameView::Construct(Level& level, SecondChance& secondChance)
{
    this->level = &level;
    expired = secondChance.OnSecondChanceExpired().Connect<&LoseGameView::ShowLoseAnimation>(this);
}

void LoseGameView::ShowLoseAnimation()
{
    ending = false;
    // The pause button has nothing left to pause once the level is lost.
    if (parts.pauseTween) parts.pauseTween->Hide();
    if (!parts.loseWinTween)
    {
        ShowEnd();
        return;
    }
    loseEnd = parts.loseWinTween->OnShowingLoseEnd().Connect<&LoseGameView::ShowEnd>(this);
    parts.loseWinTween->Lose();
}

void LoseGameView::ShowEnd()
{
    loseEnd.Disconnect();
    onShowed.Invoke();
    if (parts.goldHolderView && parts.goldHolderView->ShowBonus() && parts.endMenu)
        parts.endMenu->SetActive(false);
}

void LoseGameView::OfferEnded()
{
    if (parts.endMenu && level->LevelState() == LevelState::Lose) parts.endMenu->SetActive(true);
}

void LoseGameView::ShowPressToContinue()
{
    if (parts.pressToContinueTween) parts.pressToContinueTween->Activate();
}

void LoseGameView::EndGame()
{
    // One press ends the screen; the black screen takes a moment, and a second press must not reset twice.
    if (ending) return;
    ending = true;
    if (parts.endGameButton) parts.endGameButton->SetInteractable(false);
    if (parts.levelBlackscreenView)
        parts.levelBlackscreenView->StartBlackScreen([this] { Reset(); }, true);
    else
        Reset();
}

void LoseGameView::Reset()
{
    level->ResetToDefault();
    if (parts.loseWinTween) parts.loseWinTween->Reset();
    if (parts.endGameButton) parts.endGameButton->SetInteractable(true);
    if (parts.mainMenuTween) parts.mainMenuTween->Show(0);
    if (parts.playWinElementsTween) parts.playWinElementsTween->Show(0);
    if (parts.upgradesSection) parts.upgradesSection->ShowIndependent({});
    if (parts.levelBlackscreenView) parts.levelBlackscreenView->StartBlackScreen({}, false);
}

} // namespace Veltmoor
