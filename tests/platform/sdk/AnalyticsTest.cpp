/*
 * Checks the two analytics sinks through the same calls: one appends text lines to a file in a
 * data folder, the other keeps events in memory. The file tests pass in a fixed clock or time
 * point, so whole lines can be compared exactly. Both sinks are expected to drop an event with an
 * empty name.
 */
#include "platform/sdk/FileAnalytics.h"
#include "platform/sdk/RecordingAnalytics.h"

#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Veltmoor::Platform
{
namespace
{
using testing::ElementsAre;
using Testing::TempDir;

// 2024-05-01T12:34:56.789Z
const std::chrono::system_clock::time_point Moment{std::chrono::milliseconds(1'714'566'896'789)};

TEST(FileAnalyticsTest, EachEventIsOneTabSeparatedLineAppendedAcrossRuns)
{
    TempDir temp;
    const DataFolder folder = *DataFolder::Open(temp.Path());
    auto clock = [] { return Moment; };
    {
        // This scope ends the first run before a second object opens the same file, which must add
        // to it and not truncate it.
        FileAnalytics analytics(folder, clock);
        analytics.Initialize();
        analytics.DesignEvent("game_loaded");
        analytics.DesignEvent("level:7:attempt:3");
        analytics.DesignEvent("", 1.0f); // refused: no line
    }
    // Initialize is not called on this one; its events must be written all the same. The file is
    // read while nextRun is still alive, so lines cannot wait for its destructor.
    FileAnalytics nextRun(folder, clock);
    nextRun.DesignEvent("ads:second_chance", 1.5f);
    // Tab and newline separate fields and events, so inside a name they become \t and \n, and a
    // backslash is doubled to keep the two apart.
    nextRun.DesignEvent("tab\there\nnew\\line");
    // Must print as 0.1, not as the longer digits of the float widened to double.
    nextRun.DesignEvent("tiny", 0.1f);

    EXPECT_EQ(folder.ReadAllText(FileAnalytics::DefaultFileName),
              "2024-05-01T12:34:56.789Z\tgame_loaded\n"
              "2024-05-01T12:34:56.789Z\tlevel:7:attempt:3\n"
              "2024-05-01T12:34:56.789Z\tads:second_chance\t1.5\n"
              "2024-05-01T12:34:56.789Z\ttab\\there\\nnew\\\\line\n"
              "2024-05-01T12:34:56.789Z\ttiny\t0.1\n");
}

TEST(FileAnalyticsTest, TimestampsAreUtcWithMilliseconds)
{
    using std::chrono::milliseconds;
    // The time before 1970 needs rounding down: -1 ms is second -1 plus 999 ms, not second 0 minus
    // 1. The last case covers a leap day and zero padding, 5 ms becoming .005.
    const struct
    {
        std::int64_t ms;
        const char* text;
    } cases[] = {{0, "1970-01-01T00:00:00.000Z"},
                 {-1, "1969-12-31T23:59:59.999Z"},
                 {951'782'400'005, "2000-02-29T00:00:00.005Z"}};
    for (const auto& c : cases)
        EXPECT_EQ(
            FileAnalytics::FormatLine(std::chrono::system_clock::time_point{milliseconds(c.ms)}, "e", {}),
            std::string(c.text) + "\te\n");
}

TEST(RecordingAnalyticsTest, KeepsEventsInOrderWithTheirValues)
{
    RecordingAnalytics analytics;
    analytics.Initialize();
    analytics.DesignEvent("game_loaded");
    analytics.DesignEvent("");
    analytics.DesignEvent("score", 2.0f);
    EXPECT_EQ(analytics.InitializeCount(), 1);
    EXPECT_THAT(analytics.Events(), ElementsAre(RecordingAnalytics::Event{"game_loaded", std::nullopt},
                                                RecordingAnalytics::Event{"score", 2.0f}));
}

} // namespace
} // namespace Veltmoor::Platform
