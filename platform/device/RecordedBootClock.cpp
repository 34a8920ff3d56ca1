/*
 * Restores a millisecond reading from the data folder, moves it forward by the time fed to
 * Advance, and writes it back on Save. The reading never goes below 0 and stops at the int64
 * maximum instead of wrapping.
 */
#include "platform/device/RecordedBootClock.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace Veltmoor::Platform
{

namespace
{
constexpr std::int64_t MaxMs = std::numeric_limits<std::int64_t>::max();
constexpr const char* Member = "elapsedRealtimeMs";

// Both arguments must be non-negative, or MaxMs - a could itself overflow. With a = MaxMs - 5 and
// b = 10, 10 > 5 gives MaxMs.
std::int64_t SaturatedAdd(std::int64_t a, std::int64_t b)
{
    return b > MaxMs - a ? MaxMs : a + b;
}
} // namespace

RecordedBootClock::RecordedBootClock(const DataFolder& folder, std::int64_t aheadMs, std::string* warning)
    : folder_(folder)
{
    if (folder_.Exists(FileName))
    {
        std::string error;
        const auto text = folder_.ReadAllText(FileName, &error);
        const nlohmann::json saved = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        // Failed reads and failed parses are not objects, so they get end() and fall through to
        // the warning.
        const auto reading = saved.is_object() ? saved.find(Member) : saved.end();
        if (text && reading != saved.end() && reading->is_number_integer() &&
            reading->get<std::int64_t>() >= 0)
            nowMs_ = reading->get<std::int64_t>();
        else if (warning)
            *warning =
                std::string(FileName) + (text ? " holds no reading: the clock starts from 0" : ": " + error);
    }
    nowMs_ = SaturatedAdd(nowMs_, aheadMs > 0 ? aheadMs : 0);
}

void RecordedBootClock::Advance(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0) return;
    carryMs_ += seconds * 1000.0;
    // Tested before the cast below, since converting a double beyond the int64 range is undefined.
    if (carryMs_ >= static_cast<double>(MaxMs))
    {
        nowMs_ = MaxMs;
        carryMs_ = 0;
        return;
    }
    // Two frames of 16.6 ms add 16 (carry 0.6), then 17 (17.2, carry 0.2).
    const auto whole = static_cast<std::int64_t>(carryMs_);
    carryMs_ -= static_cast<double>(whole);
    nowMs_ = SaturatedAdd(nowMs_, whole);
}

Status RecordedBootClock::Save() const
{
    return folder_.WriteAllText(FileName, nlohmann::json{{Member, nowMs_}}.dump() + "\n");
}

} // namespace Veltmoor::Platform
