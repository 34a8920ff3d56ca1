#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Veltmoor::Platform;

namespace
{
struct StallCase
{
    const char* name;
    float real; // seconds the frame really took
    float timeScale;
    float unscaled; // expected unscaled delta
    float scaled;   // expected scaled delta
    friend void PrintTo(const StallCase& c, std::ostream* os) { *os << c.name; }
};
} // namespace

class FrameDelta : public ::testing::TestWithParam<StallCase>
{
};

// Real-time countdowns (an offer, an advertisement) must lose nothing to a stall; scaled time is cut
// so that physics and gameplay do not catch up in one burst.
TEST_P(FrameDelta, UnscaledIsRealTimeScaledIsClamped)
{
    const StallCase& c = GetParam();
    Time time;
    time.SetTimeScale(c.timeScale);
    time.BeginFrame(1.0f / 60);
    const double unscaledBefore = time.UnscaledTime();
    const double scaledBefore = time.TimeSinceStart();
    time.BeginFrame(c.real);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), c.unscaled);
    EXPECT_FLOAT_EQ(time.DeltaTime(), c.scaled);
    EXPECT_NEAR(time.UnscaledTime() - unscaledBefore, c.unscaled, 1e-6);
    EXPECT_NEAR(time.TimeSinceStart() - scaledBefore, c.scaled, 1e-6);
    EXPECT_EQ(time.FrameCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Time, FrameDelta,
    ::testing::Values(StallCase{"NormalFrame", 1.0f / 60, 1, 1.0f / 60, 1.0f / 60},
                      StallCase{"HalfSpeed", 1.0f / 60, 0.5f, 1.0f / 60, 0.5f / 60},
                      StallCase{"Stall", 5, 1, 5, 1.0f / 3},
                      StallCase{"StallAtDoubleSpeed", 5, 2, 5, 2.0f / 3},
                      StallCase{"StallWhilePaused", 5, 0, 5, 0}, StallCase{"ClockWentBackwards", -2, 1, 0, 0},
                      StallCase{"ClockGaveNoNumber", std::numeric_limits<float>::quiet_NaN(), 1, 0, 0},
                      StallCase{"ClockGaveInfinity", std::numeric_limits<float>::infinity(), 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
