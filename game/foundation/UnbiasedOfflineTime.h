#pragma once
// The time base of the real-time countdowns (offline revenue, reward timers): seconds since the device
// booted, which do not move when the player changes the clock.
#include "platform/device/BootClock.h"

#include <cstdint>

namespace Veltmoor
{

class UnbiasedOfflineTime
{
public:
    /// Whole seconds of `clock` (milliseconds since boot, divided with integer division). Starts again
    /// near zero after a reboot.
    static std::int64_t GetTick(const Platform::BootClock& clock) { return clock.ElapsedRealtimeMs() / 1000; }
};

} // namespace Veltmoor
