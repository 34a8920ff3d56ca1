#pragma once
// A 32-bit float as the double that prints as its shortest form, so 0.1f is written "0.1" rather than
// "0.10000000149011612".
#include <charconv>
#include <cstdlib>

namespace Veltmoor
{

inline double ShortestFloat(float value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    if (result.ec != std::errc{}) return static_cast<double>(value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

} // namespace Veltmoor
