/*
 * Each tick picks a target speed from the level state, the second-chance offer and the finger,
 * then moves the running scale part of the way there. The service stores no speed of its own: it
 * reads the current one from GameTimeScale and writes the new one back, so a tick that returns
 * early leaves it as it was.
 */
#include "game/level/flow/TimeDilation.h"

#include "game/level/GameTimeScale.h"
#include "game/level/IFingerTracker.h"
#include "game/level/Level.h"
#include "game/level/Pause.h"
#include "game/level/flow/SecondChance.h"
#include "game/level/flow/TimeDilationSettings.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Veltmoor
{

TimeDilation::TimeDilation(const TimeDilationSettings& settings, const IFingerTracker& fingerTracker,
                           const SecondChance& secondChance, const Level& level, const Pause& pause,
                           GameTimeScale& timeScale, Platform::Scene& scene)
    : settings(settings), fingerTracker(fingerTracker), secondChance(secondChance), level(level),
      pause(pause), timeScale(timeScale), time(scene.GetTime())
{
}

void TimeDilation::Tick()
{
    if (pause.IsPaused()) return;
    const LevelState state = level.LevelState();
    float target;
    if (state == LevelState::Lose || state == LevelState::Win)
        target = settings.MaxTimeScale();
    else if (secondChance.IsActive())
        return; // the offer holds the game frozen through the time-scale owner
    else if (state == LevelState::Game)
        target = fingerTracker.IsTracking() ? settings.MaxTimeScale() : settings.MinTimeScale();
    else
        return;
    // Unscaled time keeps the easing from slowing down with the game. With a duration of 5 and a
    // frame of 0.02 s, k is 0.1, so a speed of 1 heading for 0.2 becomes 0.92. The clamp keeps a
    // long frame from overshooting.
    const float k = std::clamp(settings.Duration() * time.UnscaledDeltaTime(), 0.0f, 1.0f);
    const float from = timeScale.RunningScale();
    timeScale.SetRunningScale(from + (target - from) * k);
}

} // namespace Veltmoor
