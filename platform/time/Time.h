#pragma once
// Frame clock of the engine: scaled and unscaled frame time, the global time scale and the fixed step.
// The frame loop is the only writer; everything else reads.
#include <cmath>

namespace Veltmoor::Platform
{

class Time
{
public:
    /// Seconds of scaled time the last frame took (0 while the time scale is 0). A long frame counts as at
    /// most 1/3 s before scaling.
    float DeltaTime() const { return deltaTime_; }
    /// Seconds of real time the last frame took, whatever the time scale, a long stall included.
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Scaled seconds since start.
    double TimeSinceStart() const { return time_; }
    /// Real seconds since start.
    double UnscaledTime() const { return unscaledTime_; }
    /// Frames begun since start; the first frame is 1.
    long long FrameCount() const { return frameCount_; }

    /// Global time scale: 1 is normal speed, 0 pauses scaled time (and physics). Negative values read as 0.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    /// Frames per second the loop aims for; 0 or less means as fast as possible.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    /// Seconds of scaled time per physics step.
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0 ? seconds : fixedDeltaTime_; }

    /// Starts a frame that took `unscaledSeconds` of real time. Called by the frame loop only.
    void BeginFrame(float unscaledSeconds)
    {
        // A clock that went backwards (or gave no number) has no elapsed time to offer.
        if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0) unscaledSeconds = 0;
        // A long stall (debugger, window drag) must not turn into a burst of catch-up in gameplay, but
        // real-time countdowns (an offer, an advertisement) must still see every second of it.
        const float gameSeconds = unscaledSeconds > maxDeltaTime_ ? maxDeltaTime_ : unscaledSeconds;
        unscaledDeltaTime_ = unscaledSeconds;
        deltaTime_ = gameSeconds * timeScale_;
        unscaledTime_ += unscaledSeconds;
        time_ += deltaTime_;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    long long frameCount_ = 0;
    float timeScale_ = 1;
    int targetFrameRate_ = 60;
    float fixedDeltaTime_ = 1.0f / 60.0f;
    float maxDeltaTime_ = 1.0f / 3.0f;
};

} // namespace Veltmoor::Platform
