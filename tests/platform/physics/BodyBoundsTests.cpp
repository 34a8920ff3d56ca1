#include "PhysicsFixture.h"

#include "platform/physics/CircleCollider.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

TEST(PhysicsWorld, DynamicBodyBoundsListOnlyDynamicBodiesAroundTheirSolidColliders)
{
    PhysicsFixture f(Weightless());
    f.Ground();
    f.Box("lift", {5.0f, 5.0f}, {1.0f, 1.0f}, BodyKind::Kinematic);
    // A dynamic body with a solid box and a circle beside it, plus a wide trigger that is not its shape.
    GameObject& crate = f.Box("crate", {2.0f, 3.0f}, {2.0f, 1.0f}, BodyKind::Dynamic);
    crate.AddComponent<CircleCollider>(0.5f, Vector2{1.5f, 0.0f});
    GameObject& sensor = f.scene.CreateObject("sensor", &crate);
    sensor.AddComponent<BoxCollider>(Vector2{20.0f, 20.0f}).SetTrigger(true);
    f.Frame();

    std::vector<Bounds> bounds;
    f.world.DynamicBodyBounds(bounds);
    ASSERT_EQ(bounds.size(), 1u);
    // x from the box's left edge (1) to the circle's right edge (4), y the box's (2.5 .. 3.5).
    EXPECT_NEAR(bounds[0].Min().x, 1.0f, 0.02f);
    EXPECT_NEAR(bounds[0].Max().x, 4.0f, 0.02f);
    EXPECT_NEAR(bounds[0].Min().y, 2.5f, 0.02f);
    EXPECT_NEAR(bounds[0].Max().y, 3.5f, 0.02f);

    f.Body(crate).SetKinematic(true);
    f.world.DynamicBodyBounds(bounds);
    EXPECT_TRUE(bounds.empty()) << "a body that turned kinematic is no longer listed";
}
