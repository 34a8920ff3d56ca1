#pragma once
// The machine's boot clock (CLOCK_BOOTTIME), which keeps counting while the machine sleeps.
#include "platform/device/BootClock.h"

namespace Veltmoor::Platform
{

class SystemBootClock final : public BootClock
{
public:
    std::int64_t ElapsedRealtimeMs() const override;
};

} // namespace Veltmoor::Platform
