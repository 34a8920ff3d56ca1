// The shared math helpers: springs that follow a target, straight moves, cross products.
#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Veltmoor::Platform;

namespace
{
constexpr float frame = 1.0f / 60.0f;
constexpr float noLimit = std::numeric_limits<float>::infinity();

struct DampCase
{
    const char* name;
    float current, target, velocity, smoothTime, dt, maxSpeed;
    float output, velocityAfter; // worked out by hand from the spring's closed form
};
} // namespace

TEST(SmoothDamp, OneStepLandsWhereTheSpringPutsIt)
{
    const DampCase cases[] = {
        // omega 2, x 0.2, decay 1/1.22108: the textbook step.
        {"from rest", 0, 1, 0, 1, 0.1f, noLimit, 0.0172634f, 0.3275789f},
        {"from rest, downwards", 1, 0, 0, 1, 0.1f, noLimit, 0.9827366f, -0.3275789f},
        // The change is capped at maxSpeed × smoothTime = 0.5, so the spring pulls as if from 0.5 away.
        {"capped by max speed", 0, 1, 0, 1, 0.1f, 0.5f, 0.0086317f, 0.1637894f},
        // Moving away from the target: the spring first brakes.
        {"moving away", 0, 1, -2, 1, 0.1f, noLimit, -0.1465260f, -0.9827366f},
        // A zero smooth time is taken as 0.0001 s (no division by zero): all but there in one frame.
        {"no smooth time", 0, 1, 0, 0, frame, noLimit, 0.9999618f, 0.7612634f},
        // Paused frames change nothing, whatever the velocity.
        {"zero dt", 0.25f, 1, 3, 0.3f, 0, noLimit, 0.25f, 3},
        {"negative dt", 0.25f, 1, 3, 0.3f, -frame, noLimit, 0.25f, 3},
        {"zero dt at the target", 1, 1, 3, 0.3f, 0, noLimit, 1, 3},
        // Already there at rest: stays, with a finite velocity.
        {"at the target", 1, 1, 0, 0.3f, frame, noLimit, 1, 0},
    };
    for (const DampCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        float velocity = c.velocity;
        EXPECT_NEAR(Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.dt, c.maxSpeed),
                    c.output, 1e-5f);
        EXPECT_NEAR(velocity, c.velocityAfter, 1e-5f);

        // In the plane, along any direction, the same step (the cap is on the length).
        const Vector2 axis = Vector2{3, -4}.Normalized();
        Vector2 planar = axis * c.velocity;
        const Vector2 out =
            Vector2::SmoothDamp(axis * c.current, axis * c.target, planar, c.smoothTime, c.dt, c.maxSpeed);
        EXPECT_NEAR(out.x, axis.x * c.output, 1e-5f);
        EXPECT_NEAR(out.y, axis.y * c.output, 1e-5f);
        EXPECT_NEAR(planar.x, axis.x * c.velocityAfter, 1e-5f);
        EXPECT_NEAR(planar.y, axis.y * c.velocityAfter, 1e-5f);
    }
}

TEST(SmoothDamp, ArrivesWithoutOvershootAndKeepsToItsMaxSpeed)
{
    // A follow from rest: never past the target, there within a few smooth times.
    float x = 0, v = 0;
    for (int i = 0; i < 60; ++i)
    {
        x = Mathf::SmoothDamp(x, 10, v, 0.2f, frame);
        ASSERT_LE(x, 10.0f) << "frame " << i;
    }
    EXPECT_NEAR(x, 10.0f, 0.01f);

    // A far target with a speed cap: the cap holds on the length of the step, not per axis.
    Vector2 p{}, velocity{};
    for (int i = 0; i < 120; ++i)
    {
        const Vector2 next = Vector2::SmoothDamp(p, {100, 100}, velocity, 0.1f, frame, 5.0f);
        ASSERT_LE(Vector2::Distance(next, p), 5.0f * frame * 1.001f) << "frame " << i;
        p = next;
    }
    EXPECT_GT(p.Length(), 5.0f * 2 * 0.8f); // two seconds near full speed

    // A step long enough to pass the target snaps onto it and stops.
    Vector2 fast{40, 0};
    EXPECT_EQ(Vector2::SmoothDamp({0, 0}, {1, 0}, fast, 0.3f, 0.5f), (Vector2{1, 0}));
    EXPECT_EQ(fast, (Vector2{}));
}

TEST(VectorMath, MoveTowardsAndCross)
{
    const struct
    {
        Vector2 from, to;
        float maxDelta;
        Vector2 expected;
    } moves[] = {
        {{0, 0}, {3, 4}, 1, {0.6f, 0.8f}},    // one unit along the way
        {{0, 0}, {3, 4}, 5, {3, 4}},          // exactly the distance
        {{0, 0}, {3, 4}, 9, {3, 4}},          // never past it
        {{1, 1}, {1, 1}, 2, {1, 1}},          // already there
        {{1, 1}, {1, 1}, -2, {1, 1}},         // nowhere to back away from
        {{0, 0}, {3, 4}, -1, {-0.6f, -0.8f}}, // a negative delta backs away
    };
    for (const auto& m : moves)
    {
        const Vector2 got = Vector2::MoveTowards(m.from, m.to, m.maxDelta);
        EXPECT_NEAR(got.x, m.expected.x, 1e-6f) << m.maxDelta;
        EXPECT_NEAR(got.y, m.expected.y, 1e-6f) << m.maxDelta;
    }

    EXPECT_EQ(Vector2::Cross({1, 0}, {0, 1}), 1.0f);  // counter-clockwise
    EXPECT_EQ(Vector2::Cross({0, 1}, {1, 0}), -1.0f); // clockwise
    EXPECT_EQ(Vector2::Cross({2, 3}, {4, 6}), 0.0f);  // parallel
    EXPECT_EQ(Vector2::Cross({2, 0}, {1, 5}), 10.0f); // the signed area of the parallelogram
    EXPECT_EQ(Vector3::Cross({1, 0, 0}, {0, 1, 0}), (Vector3{0, 0, 1}));
    EXPECT_EQ(Vector3::Cross({0, 1, 0}, {0, 0, 1}), (Vector3{1, 0, 0}));
    EXPECT_EQ(Vector3::Cross({1, 2, 3}, {4, 5, 6}), (Vector3{-3, 6, -3}));
}
