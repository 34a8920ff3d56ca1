#pragma once
// A boot clock that tests move by hand: time passing while the game is closed, and reboots.
#include "platform/device/BootClock.h"

namespace Veltmoor::Platform
{

class FakeBootClock final : public BootClock
{
public:
    static constexpr std::int64_t AfterBootMs = 1000;

    explicit FakeBootClock(std::int64_t startMs = AfterBootMs) : nowMs_(startMs < 0 ? 0 : startMs) {}

    std::int64_t ElapsedRealtimeMs() const override { return nowMs_; }
    /// Moves the clock forward by `ms` milliseconds; a negative amount is ignored, as a boot clock never goes
    /// back.
    void Advance(std::int64_t ms)
    {
        if (ms > 0) nowMs_ += ms;
    }
    /// Starts again from `uptimeMs` (a small value) as after a restart of the machine.
    void Reboot(std::int64_t uptimeMs = AfterBootMs) { nowMs_ = uptimeMs < 0 ? 0 : uptimeMs; }

private:
    std::int64_t nowMs_;
};

} // namespace Veltmoor::Platform
