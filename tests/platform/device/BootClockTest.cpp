/*
 * Checks three clocks that report milliseconds since boot: one set by hand, one read from the
 * system and one kept in a data folder between runs. The fake and recorded clocks move only when
 * advanced, so their readings can be compared with exact or nearly exact sums. The system clock
 * moves by itself, so its tests use bounds and take readings in an order that makes those bounds
 * hold.
 */
#include "platform/device/DataFolder.h"
#include "platform/device/FakeBootClock.h"
#include "platform/device/RecordedBootClock.h"
#include "platform/device/SystemBootClock.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <thread>

namespace Veltmoor::Platform
{
namespace
{

TEST(FakeBootClockTest, AdvancesOnlyForwardAndRebootsToASmallValue)
{
    FakeBootClock clock;
    const std::int64_t start = clock.ElapsedRealtimeMs();
    clock.Advance(90'000);
    // A negative step is ignored; only Reboot may lower the reading.
    clock.Advance(-50'000);
    EXPECT_EQ(clock.ElapsedRealtimeMs(), start + 90'000);

    clock.Reboot();
    EXPECT_EQ(clock.ElapsedRealtimeMs(), FakeBootClock::AfterBootMs);
    EXPECT_LT(clock.ElapsedRealtimeMs(), start + 90'000) << "a reboot makes the clock smaller than before";
    clock.Reboot(10);
    EXPECT_EQ(clock.ElapsedRealtimeMs(), 10);
}

TEST(SystemBootClockTest, IsMonotonicAndCountsAtLeastTheMonotonicClock)
{
    const SystemBootClock clock;
    std::int64_t previous = clock.ElapsedRealtimeMs();
    EXPECT_GT(previous, 0);
    for (int i = 0; i < 1000; ++i)
    {
        const std::int64_t now = clock.ElapsedRealtimeMs();
        ASSERT_GE(now, previous);
        previous = now;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(clock.ElapsedRealtimeMs(), previous + 19);

    // Time since boot includes sleep, so it can only be ahead of the clock that excludes it.
    timespec monotonic{};
    ::clock_gettime(CLOCK_MONOTONIC, &monotonic);
    const std::int64_t monotonicMs =
        static_cast<std::int64_t>(monotonic.tv_sec) * 1000 + monotonic.tv_nsec / 1'000'000;
    // The boot clock is read after the monotonic one, so the time between the two readings can
    // only help the comparison.
    EXPECT_GE(clock.ElapsedRealtimeMs(), monotonicMs);
}

TEST(SystemBootClockTest, AnOffsetRunsAheadOfTheMachine)
{
    const SystemBootClock machine;
    const SystemBootClock ahead(3'600'000);
    const std::int64_t before = machine.ElapsedRealtimeMs();
    const std::int64_t shifted = ahead.ElapsedRealtimeMs();
    // The shifted reading lies between two plain ones, so it must be at least the earlier plus an
    // hour. The upper bound allows a further second for a slow machine.
    EXPECT_GE(shifted, before + 3'600'000);
    EXPECT_LT(shifted, machine.ElapsedRealtimeMs() + 3'600'000 + 1000);
    // The two arguments may be evaluated in either order, so the extra millisecond covers a tick
    // between the readings.
    EXPECT_LE(SystemBootClock(-5000).ElapsedRealtimeMs(), machine.ElapsedRealtimeMs() + 1)
        << "a negative offset does not turn the clock back";
}

// One data folder over several runs: each run continues the last one's reading, moves with the frame time
// it is fed, and starts ahead only when asked to.
TEST(RecordedBootClockTest, ContinuesFromTheSavedReadingAcrossRuns)
{
    Testing::TempDir temp;
    const DataFolder folder = *DataFolder::Open(temp.Path());
    {
        RecordedBootClock first(folder);
        EXPECT_EQ(first.ElapsedRealtimeMs(), 0) << "nothing saved yet";
        // 600 frames of 16.67 ms make 10 s. Cutting each frame to 16 whole milliseconds would
        // reach only 9600.
        for (int frame = 0; frame < 600; ++frame)
            first.Advance(1.0 / 60.0);
        EXPECT_NEAR(static_cast<double>(first.ElapsedRealtimeMs()), 10'000.0, 1.0)
            << "the part of a millisecond each frame leaves is carried, not dropped";
        first.Advance(-5.0);
        // A NaN step must be dropped like a negative one, or it would spoil the sum for good.
        first.Advance(std::nan(""));
        EXPECT_NEAR(static_cast<double>(first.ElapsedRealtimeMs()), 10'000.0, 1.0);
        ASSERT_TRUE(first.Save());
    }
    const std::int64_t saved = RecordedBootClock(folder).ElapsedRealtimeMs();
    EXPECT_NEAR(static_cast<double>(saved), 10'000.0, 1.0);
    // The offset is added to the saved reading, and a negative one counts as zero, so a run can
    // start ahead but never behind the last.
    EXPECT_EQ(RecordedBootClock(folder, 3'600'000).ElapsedRealtimeMs(), saved + 3'600'000);
    EXPECT_EQ(RecordedBootClock(folder, -3'600'000).ElapsedRealtimeMs(), saved);
    EXPECT_EQ(RecordedBootClock(folder).ElapsedRealtimeMs(), saved)
        << "starting ahead saves nothing by itself";
}

TEST(RecordedBootClockTest, AReadingThatCannotBeUsedStartsFromZeroAndSaysSo)
{
    Testing::TempDir temp;
    const DataFolder folder = *DataFolder::Open(temp.Path());
    // The texts fail in different ways: not JSON, JSON but not an object, and values that are
    // negative, a string, a fraction or too large for 64 bits. The last one lacks its closing
    // brace.
    for (const char* text :
         {"", "soon", "12", R"({"elapsedRealtimeMs": -20})", R"({"elapsedRealtimeMs": "12"})",
          R"({"elapsedRealtimeMs": 1.5})", R"({"elapsedRealtimeMs": 99999999999999999999999})",
          R"({"elapsedRealtimeMs": 12)"})
    {
        ASSERT_TRUE(folder.WriteAllText(RecordedBootClock::FileName, text));
        std::string warning;
        EXPECT_EQ(RecordedBootClock(folder, 0, &warning).ElapsedRealtimeMs(), 0) << text;
        // The warning must name the file, so that the reader can tell which reading was discarded.
        EXPECT_NE(warning.find(RecordedBootClock::FileName), std::string::npos) << text;
    }
}

} // namespace
} // namespace Veltmoor::Platform
