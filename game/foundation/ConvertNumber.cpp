#include "game/foundation/ConvertNumber.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Veltmoor
{

namespace
{
int DigitCount(int value)
{
    int count = 0;
    for (std::int64_t v = value; v != 0; v /= 10)
        ++count;
    return count;
}

// Rounds a positive float to two decimals in decimal arithmetic: first to seven significant digits, then
// half away from zero. Gives the value times 100.
std::int64_t HundredthsOf(float quotient)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.6e", static_cast<double>(quotient)); // d.dddddde±x
    std::int64_t digits = text[0] - '0';
    for (int i = 2; i <= 7; ++i)
        digits = digits * 10 + (text[i] - '0');
    const int exponent = std::atoi(text + 9);
    // digits × 10^(exponent − 6) is the quotient; times 100 needs a shift by exponent − 4.
    int shift = exponent - 4;
    if (shift >= 0)
    {
        for (; shift > 0; --shift)
            digits *= 10;
        return digits;
    }
    std::int64_t divisor = 1;
    for (; shift < 0; ++shift)
        divisor *= 10;
    return (digits + divisor / 2) / divisor;
}
} // namespace

std::string ConvertNumber::GetAbreviation(int value)
{
    if (value <= 1000) return std::to_string(value);
    const int digits = DigitCount(value);
    const int power = digits % 3 != 0 ? digits - digits % 3 : digits - 3;
    float scale = 1.0f;
    for (int i = 0; i < power; ++i)
        scale *= 10.0f;
    const float quotient = static_cast<float>(value) / scale;
    const std::int64_t hundredths = HundredthsOf(quotient);
    const std::int64_t fraction = hundredths % 100;
    std::string text =
        std::to_string(hundredths / 100) + "." + (fraction < 10 ? "0" : "") + std::to_string(fraction);
    if (power == 3)
        text += "K";
    else if (power == 6)
        text += "M";
    else if (power == 9)
        text += "B";
    return text;
}

} // namespace Veltmoor
