/*
 * Turns button clicks, the back key, loss of focus and level events into calls on the pause
 * service, and keeps the panel and the button in step with it. SetPause and SetUnpause change the
 * service first and then start FadePanel, whose completion step decides what may be pressed next.
 * A pause that is already resuming counts as not paused here, so it can be paused again before the
 * ramp ends.
 */
#include "game/level/flow/PauseView.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/level/Level.h"
#include "game/level/Pause.h"
#include "game/level/flow/PauseTween.h"
#include "game/presentation/TouchScreenDetector.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

void PauseView::SetParts(Parts parts)
{
    this->parts = parts;
    // Dropping the old connection first keeps a second call from leaving the previous button
    // bound.
    pauseClicked.Disconnect();
    if (parts.pauseButton) pauseClicked = parts.pauseButton->OnClick().Connect<&PauseView::SetPause>(this);
}

void PauseView::Construct(Level& level, Pause& pause)
{
    this->level = &level;
    this->pause = &pause;
    // OnEnable does nothing while there is no level, so a view enabled before injection makes its
    // connections here. The Connected tests in OnEnable keep a repeated call from subscribing
    // twice.
    if (IsActiveAndEnabled()) OnEnable();
}

void PauseView::Start()
{
    // Closed and out of the way until the first level starts.
    if (parts.canvasGroup)
    {
        parts.canvasGroup->SetAlpha(0);
        parts.canvasGroup->SetInteractable(false);
        parts.canvasGroup->SetBlocksRaycasts(false);
    }
    if (parts.unpauseButton) parts.unpauseButton->ChangeEnableState(false);
    // The level may already be running when the view starts, in which case the button must be
    // usable without waiting for the next start event.
    if (parts.pauseButton)
        parts.pauseButton->SetInteractable(level && level->LevelState() == LevelState::Game);
}

void PauseView::Update()
{
    const auto* input = GetScene().GetSystem<Platform::Input>();
    if (input && input->BackPressed()) TogglePause();
}

void PauseView::OnEnable()
{
    if (!level) return;
    if (!started.Connected())
        started = level->OnLevelStarted().Connect<&PauseView::ActivatePauseButton>(this);
    if (!ended.Connected()) ended = level->OnLevelEnded().Connect<&PauseView::DeactivatePauseButton>(this);
    if (parts.unpauseButton && !unpauseClicked.Connected())
        unpauseClicked = parts.unpauseButton->OnClicked().Connect<&PauseView::SetUnpause>(this);
}

void PauseView::OnDisable()
{
    // The pause button's own connection is left alone, since it is made in SetParts and OnEnable
    // would not restore it.
    started.Disconnect();
    ended.Disconnect();
    unpauseClicked.Disconnect();
}

void PauseView::OnApplicationFocus(bool hasFocus)
{
    // As on a phone: leaving the game mid-level must not cost the player the level. The menus have
    // nothing running to protect.
    if (!hasFocus && level && level->LevelState() == LevelState::Game) SetPause();
}

void PauseView::TogglePause()
{
    if (!pause || !level) return;
    if (pause->IsPaused() && !pause->IsResuming())
        SetUnpause();
    else if (level->LevelState() == LevelState::Game)
        SetPause();
}

void PauseView::SetPause()
{
    if (!pause) return;
    // Read before the service changes, so the sound plays on a real change and not when an already
    // paused game is paused again, for example by losing focus.
    const bool was = pause->IsPaused() && !pause->IsResuming();
    pause->SetPause();
    if (!was && pauseSound)
        if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(pauseSound));
    if (parts.pauseButton) parts.pauseButton->SetInteractable(false);
    // The panel catches touches from the first moment of the fade, but reacts to them only once
    // FadePanel has finished.
    if (parts.canvasGroup) parts.canvasGroup->SetBlocksRaycasts(true);
    FadePanel(1, true);
}

void PauseView::SetUnpause()
{
    if (!pause || !pause->IsPaused() || pause->IsResuming()) return;
    pause->SetUnpause();
    if (resumeSound)
        if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(resumeSound));
    if (parts.canvasGroup)
    {
        parts.canvasGroup->SetInteractable(false);
        parts.canvasGroup->SetBlocksRaycasts(false);
    }
    if (parts.unpauseButton) parts.unpauseButton->ChangeEnableState(false);
    FadePanel(0, false);
}

void PauseView::FadePanel(float to, bool showing)
{
    // Pausing during a fade-out, or the reverse, must stop the old fade, or two tweens would pull
    // the alpha in opposite directions.
    if (fade.IsActive()) fade.Kill();
    // The level state is read when the fade ends, not when it starts, so a level that ended
    // meanwhile does not get its pause button back.
    auto done = [this, showing]
    {
        if (showing)
        {
            if (parts.canvasGroup) parts.canvasGroup->SetInteractable(true);
            if (parts.unpauseButton) parts.unpauseButton->ChangeEnableState(true);
        }
        else if (parts.pauseButton && level && level->LevelState() == LevelState::Game)
            parts.pauseButton->SetInteractable(true);
    };
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    const float seconds = pause ? pause->Settings().Duration() : 0;
    // Without a fade to wait for, the final alpha and the completion step are applied at once, so
    // the controls still end in the right state.
    if (!parts.canvasGroup || !tweens || seconds <= 0)
    {
        if (parts.canvasGroup) parts.canvasGroup->SetAlpha(to);
        done();
        return;
    }
    fade =
        Platform::UiTweens::Fade(*tweens, *parts.canvasGroup, to, seconds).SetUpdate(true).OnComplete(done);
}

void PauseView::ActivatePauseButton()
{
    if (parts.pauseButton) parts.pauseButton->SetInteractable(true);
    if (parts.pauseTween) parts.pauseTween->Show();
}

void PauseView::DeactivatePauseButton()
{
    if (parts.pauseButton) parts.pauseButton->SetInteractable(false);
    if (parts.pauseTween) parts.pauseTween->Hide();
}

} // namespace Veltmoor
