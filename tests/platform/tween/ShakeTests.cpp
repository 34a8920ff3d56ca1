/*
 * Checks that shakes stay within their strength, can be repeated from a seed and return to the
 * value they started from. Most tests record the path of one position shake and examine its
 * samples; the last runs a rotation shake and a getter and setter shake on the shared fixture.
 */
#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// Records a one-second position shake from (5, 5, 1). Sample i is the position at (i + 1) / 64 s,
// so the last falls exactly on the end. A new manager per call means that the seed alone fixes the
// random sequence.
std::vector<Vector3> Record(std::uint64_t seed, Vector3 strength, float randomness, bool fadeOut)
{
    Time time;
    Scene scene{time};
    TweenManager tweens{seed};
    Transform& t = scene.CreateObject("shaken").GetTransform();
    t.SetLocalPosition({5, 5, 1});
    tweens.ShakePosition(t, 1, strength, 20, randomness, fadeOut);
    std::vector<Vector3> path;
    for (int i = 0; i < 64; ++i)
    {
        // The clock must advance before Update, which reads the new frame's step from it.
        time.BeginFrame(1.0f / 64);
        tweens.Update(time);
        path.push_back(t.LocalPosition());
    }
    return path;
}
} // namespace

TEST(Shakes, SameSeedSameShakeAndItEndsWhereItStarted)
{
    const auto a = Record(7, {1, 0.5f, 0}, 90, true);
    const auto b = Record(7, {1, 0.5f, 0}, 90, true);
    const auto c = Record(8, {1, 0.5f, 0}, 90, true);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.back(), Vector3(5, 5, 1));
}

TEST(Shakes, StaysWithinItsStrengthAndLeavesStillAxesAlone)
{
    const auto path = Record(3, {1, 0.5f, 0}, 180, false);
    float widestX = 0;
    for (const Vector3& p : path)
    {
        // The small margin allows for rounding after adding the offset to 5.
        EXPECT_LE(std::fabs(p.x - 5), 1.0f + 1e-5f);
        EXPECT_LE(std::fabs(p.y - 5), 0.5f + 1e-5f);
        EXPECT_EQ(p.z, 1);
        widestX = std::max(widestX, std::fabs(p.x - 5));
    }
    EXPECT_GT(widestX, 0.3f); // it does shake
}

TEST(Shakes, WithoutRandomnessItSwingsFullyFromSideToSideAndFadesOut)
{
    const auto path = Record(1, {0, 2, 0}, 0, true);
    // 20 swings per second over one second: waypoints every 1/20 s, alternating sides, shrinking.
    float previous = 0;
    int turns = 0;
    // The final sample is left out because it is back at rest.
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
    {
        const float offset = path[i].y - 5;
        if (offset * previous < 0) ++turns;
        // A zero offset does not replace the last side, so a swing sampled exactly at rest still
        // counts as a turn.
        if (offset != 0) previous = offset;
    }
    EXPECT_GE(turns, 17);
    // 1/32 s in: five eighths of the way to the first waypoint, which is the full strength.
    EXPECT_NEAR(path[1].y - 5, 2.0f * 0.625f, 1e-4f);
    float lateMax = 0;
    // Sample 48 is at 49/64 s, about 0.77. Without fading, swings there would still come near 2.
    for (std::size_t i = 48; i < path.size(); ++i)
        lateMax = std::max(lateMax, std::fabs(path[i].y - 5));
    EXPECT_LT(lateMax, 0.6f);
}

TEST(Shakes, RotationAndFunctionShakesReturnToRest)
{
    TweenFixture f;
    Transform& t = f.Object();
    t.SetLocalEulerAngles({0, 0, 30});
    Vector2 anchored{100, 50};
    int completed = 0;
    f.tweens.ShakeRotation(t, 0.5f, {0, 0, 15}).SetUpdate(true);
    f.tweens
        .Shake([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, 0.5f, Vector2{8, 8}, 10, 90, false)
        .OnComplete([&] { ++completed; });
    // Half of 0.5 s, where both values must be away from rest; two more frames reach the end.
    f.Frames(2);
    EXPECT_NE(t.LocalEulerAngles().z, 30);
    EXPECT_NE(anchored, Vector2(100, 50));
    f.Frames(2);
    EXPECT_THAT(t.LocalEulerAngles(), Near3(0, 0, 30));
    EXPECT_EQ(anchored, Vector2(100, 50));
    EXPECT_EQ(completed, 1);
}
