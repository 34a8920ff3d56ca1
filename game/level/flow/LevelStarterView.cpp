/*
 * Turns a touch on the start area into the start of a level, switching the area off, playing the
 * menu tweens and sending the panels away first. A level reset switches the area on again. The
 * reset connection is made in Construct and outlasts disabling, while the touch connection is
 * dropped with it.
 */
#include "game/level/flow/LevelStarterView.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/BackgroundMusicEvent.h"
#include "game/level/Level.h"
#include "game/presentation/AnimationTween.h"
#include "game/presentation/HideBeyondScreen.h"
#include "game/presentation/TouchScreenDetector.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor
{

void LevelStarterView::Constuct(Level& level)
{
    this->level = &level;
    reseted = level.OnLevelReseted().Connect<&LevelStarterView::ActivateStartButton>(this);
    if (IsActiveAndEnabled()) OnEnable();
}

void LevelStarterView::OnEnable()
{
    // SetParts must have named the touch area before this runs, or no touch is connected.
    if (parts.startLevel && !clicked.Connected())
        clicked = parts.startLevel->OnClicked().Connect<&LevelStarterView::StartLevel>(this);
}

void LevelStarterView::OnDisable()
{
    clicked.Disconnect();
}

void LevelStarterView::ActivateStartButton()
{
    if (parts.startLevel) parts.startLevel->GetGameObject().SetActive(true);
}

void LevelStarterView::StartLevel()
{
    // Both tests stand before the first visible change, so a refused touch leaves the menus and
    // the start area as they were.
    if (!level || level->LevelState() != LevelState::Prepare) return;
    if (startBlocked && startBlocked()) return;
    if (parts.startLevel) parts.startLevel->GetGameObject().SetActive(false);
    for (AnimationTween* tween : parts.hideAnimationTweens)
        tween->Hide(0);
    for (AnimationTween* tween : parts.showAnimationTweens)
        tween->Show(0);
    for (HideBeyondScreen* panel : parts.hideBeyondScreens)
        panel->HideIndependent({}, 0, true);
    // The level starts only after the menus were told to leave, so handlers of its start find the
    // touch area already off.
    level->StartLevel();
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(BackgroundMusicEvent());
}

} // namespace Veltmoor
