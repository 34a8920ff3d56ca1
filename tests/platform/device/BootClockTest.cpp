#include "platform/device/FakeBootClock.h"
#include "platform/device/SystemBootClock.h"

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
    EXPECT_GE(clock.ElapsedRealtimeMs(), monotonicMs);
}

} // namespace
} // namespace Veltmoor::Platform
