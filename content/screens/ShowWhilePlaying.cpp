/*
 * Shows a panel during play by following the level's start, reset and win events.
 */
#include "content/screens/ShowWhilePlaying.h"

#include "game/economy/CurrenciesVaultView.h"
#include "game/level/Level.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor
{

void ShowWhilePlaying::Construct(Level& playedLevel)
{
    level = &playedLevel;
    started = playedLevel.OnLevelStarted().Connect<&ShowWhilePlaying::Reveal>(this);
    reseted = playedLevel.OnLevelReseted().Connect<&ShowWhilePlaying::Hide>(this);
    won = playedLevel.OnLevelWin().Connect<&ShowWhilePlaying::HandOver>(this);
}

void ShowWhilePlaying::Start()
{
    // Covers a level already under way; with no level set the panel stays hidden.
    Show(level && level->LevelState() != LevelState::Prepare);
}

void ShowWhilePlaying::HandOver()
{
    Hide();
    // Refreshed only after the panel is hidden; the purse is optional.
    if (purse) purse->UpdateCurrenciesView();
}

void ShowWhilePlaying::Show(bool visible)
{
    if (panel) panel->SetActive(visible);
}

} // namespace Veltmoor
