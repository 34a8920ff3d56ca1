/*
 * Checks that layers switched off for each other in the matrix do not meet, for solid contacts and
 * triggers alike. The matrix is handed to the world as settings or changed while the world runs,
 * and an object may change its layer while it falls or overlaps another. The outcome is read from
 * the box's final height, the logged callbacks or both.
 */
#include "PhysicsFixture.h"

#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace
{
constexpr int Falling = 8, Floor = 9, Solid = 10;

PhysicsSettings ApartSettings()
{
    PhysicsSettings s;
    s.layers.Set(Falling, Floor, false);
    return s;
}
} // namespace

TEST(PhysicsLayerMatrix, IsSymmetricAndRefusesLayersOutOfRange)
{
    LayerMatrix m;
    EXPECT_TRUE(m.Collide(0, 31));
    m.Set(3, 30, false);
    EXPECT_FALSE(m.Collide(3, 30));
    EXPECT_FALSE(m.Collide(30, 3));
    EXPECT_TRUE(m.Collide(3, 3));
    // Bit n of a layer's mask stands for layer n, so switching off the pair 3 and 30 clears just
    // bit 3 here, although 3 was the first argument.
    EXPECT_EQ(m.Mask(30), ~(1u << 3));

    // The empty sink keeps log lines about the refused calls out of the test output; it is set
    // through a static call, so it has to be taken off again below.
    Log::SetSink([](LogLevel, std::string_view) {});
    const LayerMatrix before = m;
    m.Set(-1, 2, false);
    m.Set(2, 32, false);
    Log::SetSink(nullptr);
    EXPECT_EQ(m, before);
    EXPECT_FALSE(m.Collide(32, 0));
}

struct LayerCase
{
    const char* name;
    int switchTo; // the falling box's layer after 0.2 s; -1 keeps it
    bool landsOnFloor;
    friend void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsLayers : public ::testing::TestWithParam<LayerCase>
{
};

TEST_P(PhysicsLayers, MatrixKeepsLayersApartUntilAnObjectChangesLayer)
{
    PhysicsFixture f(ApartSettings());
    f.Ground(Floor);
    GameObject& box = f.Box("box", {0.0f, 2.0f}, {1.0f, 1.0f}, BodyKind::Dynamic, false, Falling);
    // In 0.2 s the box falls about 0.2 m, which leaves its underside near 1.3 when the layer
    // changes.
    f.Frames(12); // still above the floor
    // The last case sets Falling again, the layer the box already has, so it must still drop
    // through.
    if (GetParam().switchTo >= 0) box.SetLayer(GetParam().switchTo);
    f.Frames(90);
    if (GetParam().landsOnFloor)
    {
        EXPECT_NEAR(f.Pos(box).y, 0.5f, 0.02f);
        EXPECT_THAT(f.log, UnorderedElementsAre("box hit ground", "ground hit box"));
    }
    else
    {
        EXPECT_LT(f.Pos(box).y, -2.0f);
        EXPECT_THAT(f.log, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsLayers,
                         ::testing::Values(LayerCase{"KeepsItsLayer", -1, false},
                                           LayerCase{"MovesToACollidingLayer", Solid, true},
                                           LayerCase{"MovesToAnotherApartLayer", Falling, false}));

TEST(PhysicsLayers, ChangingTheMatrixAtRunTimeRefiltersExistingContacts)
{
    PhysicsFixture f;
    f.Ground(Floor);
    GameObject& box = f.Box("box", {0.0f, 0.5f}, {1.0f, 1.0f}, BodyKind::Dynamic, false, Falling);
    f.Frames(30);
    ASSERT_NEAR(f.Pos(box).y, 0.5f, 0.02f);
    f.world.SetLayersCollide(Falling, Floor, false);
    f.Frames(60);
    EXPECT_LT(f.Pos(box).y, -1.0f) << "the resting box drops through once its layers stop colliding";
}

TEST(PhysicsLayers, TriggersFollowTheMatrixAndLayerChanges)
{
    PhysicsFixture f(ApartSettings());
    f.world.SetGravity({0.0f, 0.0f});
    f.Box("zone", {0.0f, 0.0f}, {2.0f, 2.0f}, BodyKind::Static, true, Floor);
    GameObject& body = f.Box("body", {0.0f, 0.0f}, {0.5f, 0.5f}, BodyKind::Kinematic, false, Falling);
    f.Frames(3);
    EXPECT_THAT(f.log, IsEmpty());
    body.SetLayer(Solid);
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("zone enter body", "body enter zone"));
    f.log.clear();
    body.SetLayer(Falling); // still overlapping, but no longer allowed to meet: that is leaving
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("zone exit body", "body exit zone"));
}
