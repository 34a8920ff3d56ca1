/*
 * Drives the freeze and the ramp cap of the shared GameTimeScale. SetPause freezes it with the cap
 * at 0, SetUnpause lifts the freeze and starts the ramp, and Tick raises the cap with unscaled
 * time until it ends the pause.
 */
#include "game/level/Pause.h"

#include "game/level/GameTimeScale.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Veltmoor
{

Pause::Pause(const PauseSettings& settings, GameTimeScale& timeScale, Platform::Scene& scene)
    : settings(settings), timeScale(timeScale), time(scene.GetTime())
{
}

void Pause::SetPause()
{
    resuming = false;
    const bool was = isPaused;
    isPaused = true;
    // The ramp's cap goes with the freeze: released, the game starts from standstill again.
    timeScale.SetRampCap(0);
    timeScale.SetFrozen(GameTimeScale::Freeze::Pause, true);
    // Pausing again, even during the ramp, raises nothing: isPaused was still true, so subscribers
    // already count the game as paused.
    if (!was) onPauseChanged.Invoke(true);
}

void Pause::SetUnpause()
{
    if (!isPaused || resuming) return;
    resuming = true;
    elapsed = 0;
    timeScale.SetFrozen(GameTimeScale::Freeze::Pause, false);
}

void Pause::Tick()
{
    if (!resuming) return;
    const float duration = settings.Duration();
    // Tested before time is added: with a duration of 0.5 and frames of 0.25 the cap goes 0.5,
    // then 1, and the third tick ends the pause.
    if (elapsed >= duration)
    {
        resuming = false;
        isPaused = false;
        timeScale.SetRampCap(1);
        onPauseChanged.Invoke(false);
        return;
    }
    elapsed += time.UnscaledDeltaTime();
    timeScale.SetRampCap(duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f);
}

} // namespace Veltmoor
