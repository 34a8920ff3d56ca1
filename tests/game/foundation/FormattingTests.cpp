// Display texts of numbers and timers.
#include "game/foundation/ConvertNumber.h"
#include "game/foundation/TimerToTimeConverter.h"

#include <gtest/gtest.h>

#include <climits>

namespace Veltmoor
{
namespace
{

// Runs tables of inputs through the number and timer formatters and compares whole texts. The
// abbreviation rows sit around the limits: 1000 stays plain and 1001 becomes "1.00K", while
// 1000000 is already in millions.
TEST(ConvertNumberTest, Abbreviations)
{
    const struct
    {
        // The unit is chosen before rounding, so 999999 gives "1000.00K" and not "1.00M".
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-5000, "-5000"},
        {999, "999"},
        {1000, "1000"},
        {1001, "1.00K"},
        {1005, "1.01K"},
        {1500, "1.50K"},
        {12345, "12.35K"},
        {100000, "100.00K"},
        {999999, "1000.00K"},
        {1000000, "1.00M"},
        {123456789, "123.46M"},
        {999999999, "1000.00M"},
        {1000000000, "1.00B"},
        {INT_MAX, "2.15B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertNumber::GetAbreviation(c.value), c.text) << c.value;
}

TEST(TimerToTimeConverterTest, Texts)
{
    // 3725 s is 1 h 2 min 5 s; without hours the hour is dropped, not turned into 60 minutes.
    // Fractions are cut, and hours pass 99 without wrapping.
    const struct
    {
        float timer;
        bool withHours;
        const char* text;
    } cases[] = {
        {3725, true, "01:02:05"},    {3725, false, "02:05"},    {59.9f, false, "00:59"},
        {3600, true, "01:00:00"},    {3600, false, "00:00"},    {0, true, "00:00:00"},
        {360000, true, "100:00:00"}, {86399, true, "23:59:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimerToTimeConverter::GetTime(c.timer, c.withHours), c.text)
            << c.timer << " " << c.withHours;
}

} // namespace
} // namespace Veltmoor
