#include "platform/device/SystemBootClock.h"

#include <ctime>

namespace Veltmoor::Platform
{

std::int64_t SystemBootClock::ElapsedRealtimeMs() const
{
    timespec now{};
    // Kernels without CLOCK_BOOTTIME (or sandboxes that refuse it) still give a monotonic clock;
    // it only misses sleep time, which errs towards paying the player less, not more.
    if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000 + aheadMs_;
}

} // namespace Veltmoor::Platform
