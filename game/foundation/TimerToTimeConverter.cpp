/*
 * Splits a count of seconds into hours, minutes and seconds, each rounded down, and joins them
 * with colons.
 */
#include "game/foundation/TimerToTimeConverter.h"

#include <cmath>
#include <cstdlib>

namespace Veltmoor
{

namespace
{
std::string TwoDigits(int value)
{
    // Widened to long long first, because the absolute value of the lowest int does not fit an
    // int.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}
} // namespace

std::string TimerToTimeConverter::GetTime(float timer, bool withHours)
{
    const int hours = static_cast<int>(std::floor(timer / 3600.0f));
    // For 3725 seconds, 62.08 minutes leave 2 after whole hours are removed.
    const int minutes = static_cast<int>(std::floor(std::fmod(timer / 60.0f, 60.0f)));
    const int seconds = static_cast<int>(std::floor(std::fmod(timer, 60.0f)));
    if (withHours) return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

} // namespace Veltmoor
