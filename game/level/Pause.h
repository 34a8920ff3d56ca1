#pragma once
// The player's pause: the game freezes at once and, when the player comes back, speeds up again over
// the settings' duration of real time. Pausing during that ramp freezes it again and drops the ramp.
#include "game/level/PauseSettings.h"
#include "platform/core/Event.h"
#include "platform/di/ITickable.h"

#include <tuple>

namespace Veltmoor
{

class GameTimeScale;

namespace Platform
{
class Scene;
class Time;
} // namespace Platform

class Pause final : public Platform::ITickable
{
public:
    using Dependencies = std::tuple<const PauseSettings&, GameTimeScale&, Platform::Scene&>;

    /// Everything given must outlive the service.
    Pause(const PauseSettings& settings, GameTimeScale& timeScale, Platform::Scene& scene);

    const PauseSettings& Settings() const { return settings; }
    /// True from the pause until the resume ramp has finished.
    bool IsPaused() const { return isPaused; }
    /// Whether the resume ramp is running.
    bool IsResuming() const { return resuming; }

    /// Freezes the game; a running resume ramp stops.
    void SetPause();
    /// Starts the resume ramp; ignored unless paused and not already resuming.
    void SetUnpause();

    /// Advances the resume ramp by the frame's real time. The ramp's last step lets the game run at full
    /// speed; the pause ends one frame later, so whatever reads IsPaused sees that full-speed frame first.
    void Tick() override;

    /// Raised when the game is paused and when the ramp has finished (argument: paused).
    Platform::Event<bool>& OnPauseChanged() { return onPauseChanged; }

private:
    const PauseSettings& settings;
    GameTimeScale& timeScale;
    Platform::Time& time;
    bool isPaused = false;
    bool resuming = false;
    float elapsed = 0;
    Platform::Event<bool> onPauseChanged;
};

} // namespace Veltmoor
