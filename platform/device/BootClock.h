#pragma once
// Time since the machine booted: the base for timers that must not move when the player changes the
// wall clock (offline revenue, reward timers).
#include <cstdint>

namespace Veltmoor::Platform
{

class BootClock
{
public:
    virtual ~BootClock() = default;
    /// Milliseconds since boot, counting time asleep; never goes back while the machine runs and starts
    /// again near zero after a reboot.
    virtual std::int64_t ElapsedRealtimeMs() const = 0;
};

} // namespace Veltmoor::Platform
