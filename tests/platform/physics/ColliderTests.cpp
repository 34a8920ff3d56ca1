/*
 * Checks that colliders follow their object's scale, angle and settings, both in the bounds they
 * report and in what the physics world does with them. A table of shapes compares reported bounds
 * before and after a simulated frame. The other tests change a collider while it is live, run
 * frames and then read either the contact log or the position of a falling body. Contacts are
 * compared without regard to order, since both partners log the same meeting.
 */
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace
{
enum class Shape
{
    Box,        // 2 × 1
    OffsetBox,  // 1 × 1, centred at (1, -1)
    BoxOnBody,  // 1 × 1 on a kinematic body
    Circle,     // radius 0.5
    Capsule,    // radius 0.5, height 2, vertical
    FlatCapsule // radius 0.5, height 3, horizontal
};

// Adds exactly one collider, so the lookup by the base type Collider in the test is unambiguous.
void AddShape(GameObject& go, Shape shape)
{
    switch (shape)
    {
    case Shape::Box:
        go.AddComponent<BoxCollider>(Vector2{2.0f, 1.0f});
        break;
    case Shape::OffsetBox:
        go.AddComponent<BoxCollider>(Vector2{1.0f, 1.0f}, Vector2{1.0f, -1.0f});
        break;
    case Shape::BoxOnBody:
        // Kinematic, so gravity cannot move the object between the two readings of its bounds.
        go.AddComponent<Rigidbody>().SetKinematic(true);
        go.AddComponent<BoxCollider>(Vector2{1.0f, 1.0f});
        break;
    case Shape::Circle:
        go.AddComponent<CircleCollider>(0.5f);
        break;
    case Shape::Capsule:
        go.AddComponent<CapsuleCollider>(0.5f, 2.0f);
        break;
    case Shape::FlatCapsule:
        go.AddComponent<CapsuleCollider>(0.5f, 3.0f, CapsuleCollider::Direction::Horizontal);
        break;
    }
}

struct BoundsCase
{
    const char* name;
    Shape shape;
    Vector3 parentScale;
    Vector3 scale;
    float angle;
    // An offset scales with the object: (1, -1) under scale (2, 3) becomes (2, -3), which puts the
    // centre at (12, 17).
    Vector2 center;  // expected; the object sits at (10, 20)
    // Half sizes along the world axes. A 2 × 1 box under scale (3, 2) measures 6 × 2 and gives (3,
    // 1); turned by 90 degrees it gives (1, 3). A circle stays round by taking the larger scale,
    // so radius 0.5 under (2, 4) gives 2.
    Vector2 extents; // expected
    // Makes a failing case print its name instead of its raw contents.
    friend void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }
};
} // namespace

class PhysicsBounds : public ::testing::TestWithParam<BoundsCase>
{
};

TEST_P(PhysicsBounds, ScaledColliderReportsScaledExtents)
{
    PhysicsFixture f;
    const BoundsCase& c = GetParam();
    GameObject& parent = f.scene.CreateObject("parent");
    parent.GetTransform().SetLocalScale(c.parentScale);
    GameObject& go = f.scene.CreateObject("object", &parent);
    go.GetTransform().SetLocalScale(c.scale);
    // Sets the world position after both scales, so a scaled parent does not shift the object away
    // from (10, 20).
    go.GetTransform().SetPositionAndAngle({10.0f, 20.0f, 0.0f}, c.angle);
    AddShape(go, c.shape);
    // Read before any physics step; the bounds must already be right here and stay the same after
    // the frame.
    const Bounds before = go.GetComponent<Collider>()->GetBounds();
    f.Frame();
    for (const Bounds& b : {before, go.GetComponent<Collider>()->GetBounds()})
    {
        EXPECT_NEAR(b.center.x, c.center.x, 1e-4f);
        EXPECT_NEAR(b.center.y, c.center.y, 1e-4f);
        EXPECT_NEAR(b.extents.x, c.extents.x, 1e-4f);
        EXPECT_NEAR(b.extents.y, c.extents.y, 1e-4f);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsBounds, ::testing::Values(
    //         name                   shape               parent     scale       angle  centre    extents
    BoundsCase{"Box",                 Shape::Box,         {1, 1, 1}, {3, 2, 1},  0.0f,  {10, 20}, {3, 1}},
    BoundsCase{"CentreIsScaledToo",   Shape::OffsetBox,   {1, 1, 1}, {2, 3, 1},  0.0f,  {12, 17}, {1, 1.5f}},
    BoundsCase{"UnderAScaledParent",  Shape::Box,         {2, 2, 1}, {1.5f, 1, 1}, 0.0f, {10, 20}, {3, 1}},
    BoundsCase{"Rotated",             Shape::Box,         {1, 1, 1}, {3, 2, 1},  90.0f, {10, 20}, {1, 3}},
    BoundsCase{"Flipped",             Shape::Box,         {1, 1, 1}, {-3, 2, 1}, 0.0f,  {10, 20}, {3, 1}},
    BoundsCase{"SolidOnABody",        Shape::BoxOnBody,   {1, 1, 1}, {4, 2, 1},  0.0f,  {10, 20}, {2, 1}},
    BoundsCase{"CircleTakesLargerScale", Shape::Circle,   {1, 1, 1}, {2, 4, 1},  0.0f,  {10, 20}, {2, 2}},
    BoundsCase{"Capsule",             Shape::Capsule,     {1, 1, 1}, {1, 2, 1},  0.0f,  {10, 20}, {0.5f, 2}},
    BoundsCase{"HorizontalCapsule",   Shape::FlatCapsule, {1, 1, 1}, {1, 1, 1},  0.0f,  {10, 20}, {1.5f, 0.5f}}));
// clang-format on

TEST(PhysicsCollider, ScaleChangeRebuildsTheShapeInTheWorld)
{
    PhysicsFixture f(Weightless());
    GameObject& zone = f.Box("zone", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Static, true);
    // Spans x from 1.75 to 2.25, clear of the zone's edge at 0.5 until the zone is scaled.
    f.Box("body", {2.0f, 0.0f}, {0.5f, 0.5f}, BodyKind::Kinematic);
    f.Frame();
    EXPECT_THAT(f.log, IsEmpty());
    zone.GetTransform().SetLocalScale({4.0f, 1.0f, 1.0f}); // now reaches x = 2
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("zone enter body", "body enter zone"));

    f.log.clear();
    GameObject& ground = f.Box("ground", {0.0f, -5.0f}, {1.0f, 1.0f}, BodyKind::Static);
    ground.GetTransform().SetLocalScale({10.0f, 2.0f, 1.0f}); // top face moves from -4.5 to -4
    f.world.SetGravity({0.0f, -9.81f});
    GameObject& ball = f.scene.CreateObject("ball");
    ball.GetTransform().SetPosition({0.0f, -2.0f, 0.0f});
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<CircleCollider>(0.25f);
    f.Frames(90);
    // The scaled top at -4 plus the radius of 0.25 gives -3.75. On the unscaled ground the ball
    // would rest at -4.25.
    EXPECT_NEAR(f.Pos(ball).y, -3.75f, 0.02f);
}

TEST(PhysicsCollider, ShapeChangesAndTriggerSwitchesTakeEffectWhileEnabled)
{
    PhysicsFixture f(Weightless());
    GameObject& zone = f.Box("zone", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Static, true);
    f.Box("body", {0.0f, 2.0f}, {0.5f, 0.5f}, BodyKind::Kinematic);
    f.Frame();
    auto& box = *zone.GetComponent<BoxCollider>();
    // Moves only the shape, not the object: the trigger now covers y from 1.5 to 2.5, around the
    // body at 2.
    box.SetCenter({0.0f, 2.0f});
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("zone enter body", "body enter zone"));

    f.log.clear();
    box.SetTrigger(false); // two non-dynamic solids never touch, and no trigger is left
    f.Frame();
    EXPECT_THAT(f.log, IsEmpty());
    // The body has not moved, so the new entry comes from the switch alone.
    box.SetTrigger(true);
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("zone enter body", "body enter zone")) << "entering again";
}

TEST(PhysicsCollider, CapsuleTriggerHasRoundEnds)
{
    PhysicsFixture f(Weightless());
    GameObject& capsule = f.scene.CreateObject("capsule");
    capsule.AddComponent<CapsuleCollider>(1.0f, 4.0f).SetTrigger(true); // caps centred at y = ±1
    capsule.AddComponent<ContactProbe>(f.log);
    // Just off the corner of the capsule's bounding box, but outside its round cap.
    f.Box("corner", {0.9f, 1.9f}, {0.1f, 0.1f}, BodyKind::Kinematic);
    // Reaches in to x = 0.95, past the capsule's straight side at x = 1, and so proves that the
    // trigger works at all.
    f.Box("side", {1.05f, 0.0f}, {0.2f, 0.2f}, BodyKind::Kinematic);
    f.Frame();
    // The corner box comes no nearer to the cap centre (0, 1) than its own corner (0.85, 1.85),
    // about 1.2 away and beyond the radius of 1. A rectangular trigger of 2 × 4 would have
    // reported it.
    EXPECT_THAT(f.log, UnorderedElementsAre("capsule enter side", "side enter capsule"));
}

TEST(PhysicsCollider, BadSizesAreMadeSafe)
{
    PhysicsFixture f;
    f.Ground();
    GameObject& go = f.scene.CreateObject("odd");
    go.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    go.AddComponent<Rigidbody>();
    // A negative size loses its sign, and a size that is not a number becomes zero.
    auto& box = go.AddComponent<BoxCollider>(Vector2{-2.0f, NAN});
    EXPECT_EQ(box.Size(), (Vector2{2.0f, 0.0f}));
    go.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f}); // no area at all: Box2D would abort on it
    f.Frames(60);
    // The body starts at y = 1, so without a working shape it would have fallen well below this
    // limit.
    EXPECT_GT(f.Pos(go).y, -0.1f) << "it still rests on the ground, as a sliver";
    // No frame follows, so this checks only the stored radius.
    auto& circle = go.AddComponent<CircleCollider>(-3.0f);
    EXPECT_EQ(circle.Radius(), 3.0f);
}
