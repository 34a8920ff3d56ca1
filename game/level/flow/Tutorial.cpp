/*
 * Runs the tutorial as a small state machine whose stage is kept in TutorialProgress.
 * SelectNextState acts on the stored stage: it raises that stage's event and, until the last one,
 * subscribes to whatever ends it. SetUpgradeStage and SetCompleteStage drop the subscription that
 * called them, store the next stage and lead back to SelectNextState. Construct has to run before
 * Start, since without progress no stage is selected.
 */
#include "game/level/flow/Tutorial.h"

#include "game/economy/CurrenciesVault.h"
#include "game/economy/Upgrades.h"
#include "game/level/Level.h"
#include "game/level/TutorialProgress.h"
#include "game/level/TutorialSettings.h"
#include "game/level/flow/WinGameView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void Tutorial::Construct(Level& level, Upgrades& upgrades, CurrenciesVault& currenciesVault,
                         TutorialProgress& progress)
{
    this->level = &level;
    this->upgrades = &upgrades;
    this->currenciesVault = &currenciesVault;
    this->progress = &progress;
}

TutorialStage Tutorial::CurrentStage() const
{
    // Without injected progress the tutorial counts as complete.
    return progress ? progress->CurrentStage() : TutorialStage::Complete;
}

void Tutorial::Start()
{
    SelectNextState();
}

void Tutorial::OnDestroy()
{
    levelEnded.Disconnect();
    nextState.Disconnect();
    upgraded.Disconnect();
}

void Tutorial::SelectNextState()
{
    if (!progress) return;
    switch (progress->CurrentStage())
    {
    case TutorialStage::FirstLevel:
        onFirstLevelStageSelected.Invoke();
        levelEnded = level->OnLevelEnded().Connect<&Tutorial::SetUpgradeStage>(this);
        break;
    case TutorialStage::Upgrade:
        // This connection led here from the first level; left in place, a later win or reset would
        // enter the stage again.
        nextState.Disconnect();
        upgraded = upgrades->OnUpgradeChanged().Connect<&Tutorial::SetCompleteStage>(this);
        onUpgradeStageSelected.Invoke();
        break;
    case TutorialStage::Complete:
        onTutorialEnded.Invoke();
        // Destroyed only after the event, so listeners are told while the tutorial still exists.
        GetScene().Destroy(GetGameObject());
        break;
    }
}

void Tutorial::SetUpgradeStage()
{
    levelEnded.Disconnect();
    const int gold = progress->Settings().DefaultGoldCount();
    // The gold is added whole, not filled up to the threshold: with a count of 100, a player
    // holding 99 ends with 199 and one holding 100 gets nothing.
    if (currenciesVault->GetCurrency(CurrencyType::Gold) < gold)
        currenciesVault->AddCurrency(CurrencyType::Gold, gold);
    progress->SetStage(TutorialStage::Upgrade);
    // The finger waits until the upgrades are on the screen again: after the win screens, or once the
    // player has closed the lose screen.
    if (level->LevelState() == LevelState::Win && winGameView)
        nextState = winGameView->OnShowed().Connect<&Tutorial::SelectNextState>(this);
    else
        nextState = level->OnLevelReseted().Connect<&Tutorial::SelectNextState>(this);
}

void Tutorial::SetCompleteStage()
{
    upgraded.Disconnect();
    progress->SetStage(TutorialStage::Complete);
    SelectNextState();
}

} // namespace Veltmoor
