#include "PhysicsFixture.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

TEST(PhysicsCompound, ChildCollidersJoinTheNearestBodyUpTheTree)
{
    PhysicsFixture f;
    f.Ground();
    GameObject& cart = f.scene.CreateObject("cart");
    cart.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    auto& body = cart.AddComponent<Rigidbody>();
    // Two levels down, through an object without components, and turned a quarter: the plank lies flat.
    GameObject& frame = f.scene.CreateObject("frame", &cart);
    frame.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    GameObject& plank = f.scene.CreateObject("plank", &frame);
    plank.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    auto& collider = plank.AddComponent<BoxCollider>(Vector2{0.5f, 2.0f});

    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    EXPECT_EQ(f.world.BodyCount(), 2) << "the ground and the cart: the plank has no body of its own";
    f.Frames(120);
    EXPECT_NEAR(f.Pos(cart).y, 1.25f, 0.02f) << "resting on the flat plank, 0.5 thick, 1 below the cart";
    EXPECT_NEAR(cart.GetTransform().Angle(), 0.0f, 0.5f);
}

TEST(PhysicsCompound, ChildShapeFollowsMovesAndScalesRelativeToItsBody)
{
    PhysicsFixture f;
    GameObject& arm = f.Box("arm", {0.0f, 0.0f}, {0.2f, 0.2f}, BodyKind::Kinematic);
    GameObject& shelf = f.scene.CreateObject("shelf", &arm);
    shelf.GetTransform().SetLocalPosition({3.0f, 0.0f, 0.0f});
    shelf.AddComponent<BoxCollider>(Vector2{2.0f, 0.2f});
    GameObject& crate = f.Box("crate", {3.0f, 1.0f}, {0.5f, 0.5f}, BodyKind::Dynamic);
    f.Frames(60);
    ASSERT_NEAR(f.Pos(crate).y, 0.35f, 0.02f) << "on the shelf";

    shelf.GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f}); // top face from 0.1 to 0.3
    f.Frames(60);
    EXPECT_NEAR(f.Pos(crate).y, 0.55f, 0.02f);

    arm.GetTransform().SetPosition({0.0f, 0.1f, 0.0f}); // the body moves and its shelf with it
    f.Frames(60);
    EXPECT_NEAR(f.Pos(crate).y, 0.65f, 0.02f);

    shelf.GetTransform().SetLocalPosition({-3.0f, 0.0f, 0.0f}); // the shelf moves away on its body
    f.Frames(60);
    EXPECT_LT(f.Pos(crate).y, 0.0f) << "nothing holds the crate up any more";
}

TEST(PhysicsCompound, ChildCollidersChangeBodyWhenBodiesComeGoOrTheTreeChanges)
{
    PhysicsFixture f(Weightless());
    GameObject& root = f.scene.CreateObject("root");
    GameObject& limb = f.scene.CreateObject("limb", &root);
    limb.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto& collider = limb.AddComponent<BoxCollider>();
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    EXPECT_EQ(f.world.BodyCount(), 1) << "a static body of its own";

    auto& body = root.AddComponent<Rigidbody>();
    EXPECT_EQ(collider.AttachedRigidbody(), &body) << "a body that comes later takes the colliders below it";
    EXPECT_EQ(f.world.BodyCount(), 1);

    body.SetEnabled(false);
    f.Frame();
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    EXPECT_EQ(f.world.BodyCount(), 1);
    body.SetEnabled(true);
    EXPECT_EQ(collider.AttachedRigidbody(), &body);

    limb.GetTransform().SetParent(nullptr);
    f.Frame();
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr) << "taken out from under the body";
    EXPECT_EQ(f.world.BodyCount(), 2);
    limb.GetTransform().SetParent(&root.GetTransform());
    f.Frame();
    EXPECT_EQ(collider.AttachedRigidbody(), &body) << "put back under it";
    EXPECT_EQ(f.world.BodyCount(), 1);

    auto& own = limb.AddComponent<Rigidbody>();
    EXPECT_EQ(collider.AttachedRigidbody(), &own) << "the nearest body wins";
    own.SetEnabled(false);
    f.Frame();
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
}
