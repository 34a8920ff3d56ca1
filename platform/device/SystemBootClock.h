#pragma once
// The machine's boot clock (CLOCK_BOOTTIME), which keeps counting while the machine sleeps.
#include "platform/device/BootClock.h"

namespace Veltmoor::Platform
{

class SystemBootClock final : public BootClock
{
public:
    /// `aheadMs` is added to every reading (negative amounts count as 0), as if the machine had been
    /// running that much longer: how a player's absence is tried out on a real machine.
    explicit SystemBootClock(std::int64_t aheadMs = 0) : aheadMs_(aheadMs > 0 ? aheadMs : 0) {}

    std::int64_t ElapsedRealtimeMs() const override;

private:
    std::int64_t aheadMs_;
};

} // namespace Veltmoor::Platform
