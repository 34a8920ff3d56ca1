// The ragdoll's pushes: which way the floor and the walls send every body.
#include "EnemiesFixture.h"

#include <gtest/gtest.h>

#include <deque>

using namespace Veltmoor;
using namespace Veltmoor::Testing;

namespace
{
/// Floats from a script (the sideways draws), integers at the bottom of their range (the torques).
class FloatScript final : public RandomSource
{
public:
    std::deque<float> floats;
    int Range(int minInclusive, int) override { return minInclusive; }
    float Range(float min, float max) override
    {
        // Once the script runs out, draws fall back to the middle of their range, so building the
        // zombie works before a test has written any floats.
        if (floats.empty()) return (min + max) * 0.5f;
        const float f = floats.front();
        floats.pop_front();
        return f;
    }
};

struct PushTest : ::testing::Test, EnemiesFixture
{
    FloatScript script;
    // The script has to be declared before this member, because Falling lends it, in place of the
    // fixture's own source, before the zombie is made.
    Zombie& zombie = Falling();

    Zombie& Falling()
    {
        injector.Lend<RandomSource>(script);
        Zombie& z = MakeZombie();
        z.GetRagdoll().ActivateRagdoll();
        return z;
    }
    Ragdoll& Body() { return zombie.GetRagdoll(); }
};
} // namespace

TEST_F(PushTest, FloorPushTakesOnlyTheSignOfTheDrawTimesTheCentresSpeed)
{
    const struct
    {
        // The sign is that of the product: -2 * -0.5 is positive and gives 1, while a centre at
        // rest gives 0, which counts as negative.
        float centreVx, drawn, expected;
    } cases[] = {{2.0f, 0.5f, 1.0f}, {2.0f, -0.5f, -1.0f}, {-2.0f, -0.5f, 1.0f}, {0.0f, 0.5f, -1.0f}};
    for (const auto& c : cases)
    {
        // The speed is set anew for each case because the previous push overwrote it. In the
        // second case the first body is sent to -1; reading the centre again for the second body
        // would flip its sign, so one reading must serve both.
        Body().Center()->SetVelocity({c.centreVx, 0.0f});
        // Per body: the sideways draw, then the upward one.
        script.floats = {c.drawn, 9.0f, c.drawn, 8.0f};
        Body().PushByFloor();
        EXPECT_EQ(Body().Rigidbodies()[0]->Velocity(), (Platform::Vector2{c.expected, 9.0f}))
            << "centre " << c.centreVx << ", drawn " << c.drawn;
        EXPECT_EQ(Body().Rigidbodies()[1]->Velocity(), (Platform::Vector2{c.expected, 8.0f}));
    }
}

TEST_F(PushTest, WallPushIsOneDrawForTheWholeBody)
{
    const struct
    {
        bool left, up;
        Platform::Vector2 expected;
    } cases[] = {{true, false, {2.5f, 1.5f}},
                 {true, true, {2.5f, -1.5f}},
                 {false, false, {-2.5f, 1.5f}},
                 {false, true, {-2.5f, -1.5f}}};
    for (const auto& c : cases)
    {
        // Two floats serve both bodies; a fresh draw per body would leave the second with fallback
        // values.
        script.floats = {2.5f, 1.5f};
        Body().PushByWall(c.left, c.up);
        for (Platform::Rigidbody* body : Body().Rigidbodies())
            EXPECT_EQ(body->Velocity(), c.expected) << "left " << c.left << ", up " << c.up;
    }
}

TEST_F(PushTest, FloorPushWithADirectionAndATumble)
{
    // With the direction given there is no sideways draw, so each body takes just one float, its
    // upward speed.
    script.floats = {8.5f, 9.5f};
    Body().PushByFloor(-1.0f);
    EXPECT_EQ(Body().Rigidbodies()[0]->Velocity(), (Platform::Vector2{-1.0f, 8.5f}));
    EXPECT_EQ(Body().Rigidbodies()[1]->Velocity(), (Platform::Vector2{-1.0f, 9.5f}));
    // The torque shows up as spin only after a physics step.
    Frame();
    EXPECT_NE(Body().Center()->AngularVelocity(), 0.0f) << "the centre got its random torque";
}
