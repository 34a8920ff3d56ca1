#pragma once
// The countdown to the next daily VIP reward, in real seconds. It starts far out of reach (2^31 s) so the
// reward stays locked until the saved countdown is loaded.
#include "platform/core/Event.h"

namespace Veltmoor
{

class DailySubscriptionBonus
{
public:
    static constexpr float Unloaded = 2147483648.0f;

    /// A countdown of `timer` seconds, not ended even at 0 until the next Tick.
    void Init(float timer)
    {
        isTimerEnded = false;
        currentTimer = timer;
    }
    /// `unscaledSeconds` of real time passed: the countdown falls (never below 0), is announced, and ends
    /// at 0.
    void Tick(float unscaledSeconds);

    float CurrentTimer() const { return currentTimer; }
    bool IsTimerEnded() const { return isTimerEnded; }
    Platform::Event<float>& OnTimerChanged() { return onTimerChanged; }

private:
    float currentTimer = Unloaded;
    bool isTimerEnded = false;
    Platform::Event<float> onTimerChanged;
};

} // namespace Veltmoor
