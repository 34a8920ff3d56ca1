#pragma once
// Countdown text of the reward timers: "01:02:05" with hours, "02:05" without.
#include <string>

namespace Veltmoor
{

class TimerToTimeConverter
{
public:
    /// `timer` in seconds. Without hours the hours are dropped, not folded into the minutes. Each field
    /// has at least two digits (100 hours show as 100).
    static std::string GetTime(float timer, bool withHours);
};

} // namespace Veltmoor
