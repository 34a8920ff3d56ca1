#include "platform/device/RecordedBootClock.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Veltmoor::Platform
{

namespace
{
constexpr std::int64_t MaxMs = std::numeric_limits<std::int64_t>::max();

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
        std::int64_t saved = 0;
        const char* begin = text ? text->data() : nullptr;
        const char* end = text ? text->data() + text->size() : nullptr;
        while (end && end != begin && (end[-1] == '\n' || end[-1] == ' '))
            --end;
        const auto [ptr, ec] = text ? std::from_chars(begin, end, saved) : std::from_chars_result{};
        if (text && ec == std::errc() && ptr == end && saved >= 0)
            nowMs_ = saved;
        else if (warning)
            *warning =
                std::string(FileName) + (text ? " does not hold a reading: starting from 0" : ": " + error);
    }
    nowMs_ = SaturatedAdd(nowMs_, aheadMs > 0 ? aheadMs : 0);
}

void RecordedBootClock::Advance(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0) return;
    carryMs_ += seconds * 1000.0;
    if (carryMs_ >= static_cast<double>(MaxMs))
    {
        nowMs_ = MaxMs;
        carryMs_ = 0;
        return;
    }
    const auto whole = static_cast<std::int64_t>(carryMs_);
    carryMs_ -= static_cast<double>(whole);
    nowMs_ = SaturatedAdd(nowMs_, whole);
}

Status RecordedBootClock::Save() const
{
    return folder_.WriteAllText(FileName, std::to_string(nowMs_) + "\n");
}

} // namespace Veltmoor::Platform
