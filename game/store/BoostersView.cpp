/*
 * Connects the booster buttons to the booster service, the level and the shop. SetParts wires the
 * presses and Construct the service and level signals; after that, counts refresh on each booster
 * update and the row moves with the level's signals.
 */
#include "game/store/BoostersView.h"

#include "game/economy/boosters/BoosterView.h"
#include "game/economy/boosters/Boosters.h"
#include "game/level/Level.h"
#include "game/presentation/HideBeyondScreen.h"
#include "game/store/ShopBoostersView.h"

namespace Veltmoor
{

void BoostersView::SetParts(Parts p)
{
    parts = std::move(p);
    // Dropping the old connections first lets a second call replace the buttons without keeping
    // links to the earlier ones.
    clicks.clear();
    for (BoosterView* view : parts.boosterViews)
        if (view) clicks.push_back(view->OnClicked().Connect<&BoostersView::OpenShop>(this));
}

void BoostersView::Construct(Boosters& service, Level& gameLevel)
{
    boosters = &service;
    level = &gameLevel;
    updated = boosters->OnBoostersUpdated().Connect<&BoostersView::InitializeBoosters>(this);
    won = level->OnLevelWin().Connect<&BoostersView::ShowBoosters>(this);
    reseted = level->OnLevelReseted().Connect<&BoostersView::ShowBoosters>(this);
    started = level->OnLevelStarted().Connect<&BoostersView::HideBoosters>(this);
    // The row also leaves for a boss, not just at the start of a level.
    bossPreparing = level->OnBossPreparing().Connect<&BoostersView::HideBoosters>(this);
}

void BoostersView::Start()
{
    InitializeBoosters();
    if (!parts.boostersTween) return;
    parts.boostersTween->Initialize();
    // Also hides the row when Construct has not run.
    if (!boosters || !boosters->IsBoostersAvailable()) parts.boostersTween->SetHideForce({}, true);
}

void BoostersView::InitializeBoosters()
{
    if (!boosters) return;
    for (BoosterView* view : parts.boosterViews)
        if (view) view->ShowBoosterCount(boosters->GetBooster(view->BoosterType()));
}

void BoostersView::ShowBoosters()
{
    // Availability is asked on each showing, so boosters unlocked during a level bring the row in
    // after it.
    if (boosters && boosters->IsBoostersAvailable() && parts.boostersTween)
        parts.boostersTween->ShowIndependent();
}

void BoostersView::HideBoosters()
{
    if (parts.boostersTween) parts.boostersTween->HideIndependent({}, 0, true);
}

void BoostersView::OpenShop(BoosterView& button)
{
    if (parts.shopBoosters) parts.shopBoosters->Open(button.BoosterType());
}

} // namespace Veltmoor
