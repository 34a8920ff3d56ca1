/*
 * Checks the range rules for vibration requests and the limit on kept calls with the recording
 * double, then the SDL version without a controller. The tests judge by the recorded calls: a
 * refused request leaves no entry.
 */
#include "platform/device/RecordingVibrator.h"
#include "platform/device/SdlVibrator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Veltmoor::Platform
{
namespace
{
using Call = RecordingVibrator::Call;
using testing::ElementsAre;

TEST(VibratorTest, RequestsOutsideTheValidRangeAreRefused)
{
    RecordingVibrator vibrator;
    // Accepted are durations from 1 ms with an amplitude of 1 to 255 or DefaultAmplitude. That
    // default is -1, as the recorded call below shows, so -1 passes while 0 and -2 do not.
    const struct
    {
        std::int64_t durationMs;
        int amplitude;
        bool accepted;
    } cases[] = {
        {50, 1, true},  {50, 255, true},  {50, Vibrator::DefaultAmplitude, true},
        {1, 128, true}, {0, 128, false},  {-5, 128, false},
        {50, 0, false}, {50, 256, false}, {50, -2, false},
    };
    for (const auto& c : cases)
    {
        vibrator.Clear();
        vibrator.Vibrate(c.durationMs, c.amplitude);
        EXPECT_EQ(vibrator.Calls().size(), c.accepted ? 1u : 0u) << c.durationMs << " ms at " << c.amplitude;
    }

    vibrator.Clear();
    vibrator.Vibrate(40, Vibrator::DefaultAmplitude);
    vibrator.Cancel();
    EXPECT_THAT(vibrator.Calls(),
                ElementsAre(Call{Call::Kind::Vibrate, 40, -1}, Call{Call::Kind::Cancel, 0, 0}));
}

TEST(VibratorTest, TheRecorderKeepsOnlyTheLatestCalls)
{
    RecordingVibrator vibrator;
    const auto extra = 10;
    // Durations count up from 1, so each one identifies its call. Of Kept + 10 calls the first 10
    // drop out, which leaves 11 at the front and Kept + 10 at the back.
    for (std::int64_t ms = 1; ms <= static_cast<std::int64_t>(RecordingVibrator::Kept) + extra; ++ms)
        vibrator.Vibrate(ms, 100);
    ASSERT_EQ(vibrator.Calls().size(), RecordingVibrator::Kept);
    EXPECT_EQ(vibrator.Calls().front().durationMs, extra + 1);
    EXPECT_EQ(vibrator.Calls().back().durationMs, static_cast<std::int64_t>(RecordingVibrator::Kept) + extra);
}

TEST(VibratorTest, DesktopWithoutControllerHasNoVibratorAndIgnoresRequests)
{
    SdlVibrator vibrator;
    EXPECT_FALSE(vibrator.HasVibrator()); // the test machine has no game controller
    EXPECT_EQ(vibrator.ApiLevel(), Vibrator::AmplitudeApiLevel);
    // No expectation follows these calls; they only have to return normally without a device.
    vibrator.Vibrate(30, 200);
    vibrator.Vibrate(30, Vibrator::DefaultAmplitude);
    vibrator.Cancel();
    // A level given to the constructor is reported as it is, in place of the default above.
    EXPECT_EQ(SdlVibrator(25).ApiLevel(), 25);
}

} // namespace
} // namespace Veltmoor::Platform
