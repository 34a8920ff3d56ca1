#pragma once
// A boot clock for runs without a real machine behind them (headless runs, replays): it starts from the
// reading saved in the data folder, moves only as the caller feeds it frame time, and writes its reading
// back when told. Successive runs on one data folder therefore see one unbroken clock, and time "away"
// between them is only what the caller adds on purpose.
#include "platform/device/BootClock.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Status.h"

#include <cstdint>

namespace Veltmoor::Platform
{

class RecordedBootClock final : public BootClock
{
public:
    /// The file in the data folder that holds the reading: {"elapsedRealtimeMs": whole milliseconds}.
    static constexpr const char* FileName = "BootClock.json";

    /// Starts at the saved reading plus `aheadMs` (negative amounts count as 0: the clock never goes back).
    /// A missing or unreadable file starts from 0 and `warning` (when given) says why for the latter. The
    /// folder must outlive the clock.
    RecordedBootClock(const DataFolder& folder, std::int64_t aheadMs = 0, std::string* warning = nullptr);

    std::int64_t ElapsedRealtimeMs() const override { return nowMs_; }
    /// Moves the clock by `seconds` of real time; negative, NaN and infinite amounts are ignored. The
    /// milliseconds below one are carried to the next call, so many short frames lose nothing.
    void Advance(double seconds);
    /// Writes the reading (atomically); the failure names the file.
    Status Save() const;

private:
    const DataFolder& folder_;
    std::int64_t nowMs_ = 0;
    double carryMs_ = 0;
};

} // namespace Veltmoor::Platform
