#include "PhysicsFixture.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

TEST(PhysicsRigidbody, KinematicBodyFollowsItsObjectAndItsParent)
{
    PhysicsFixture f;
    GameObject& parent = f.scene.CreateObject("parent");
    GameObject& body = f.Box("body", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Kinematic);
    body.GetTransform().SetParent(&parent.GetTransform(), false);
    body.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(f.Body(body).Position(), (Vector2{1.0f, 0.0f})) << "a read catches up at once";

    parent.GetTransform().SetPositionAndAngle({5.0f, 2.0f, 0.0f}, 90.0f);
    f.Frames(10);
    EXPECT_NEAR(f.Body(body).Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(f.Body(body).Position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(f.Body(body).Rotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(f.Pos(body).y, 3.0f, 1e-4f) << "gravity does not move a kinematic body";
}

TEST(PhysicsRigidbody, DynamicBodyDrivesItsObjectAndATeleportMovesIt)
{
    PhysicsFixture f;
    GameObject& body = f.Box("body", {0.0f, 10.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    body.GetTransform().SetLocalPosition({0.0f, 10.0f, 3.0f}); // depth order of the sprite
    f.Frames(30);
    const Vector3 p = body.GetTransform().Position();
    EXPECT_LT(p.y, 9.0f);
    EXPECT_EQ(p.z, 3.0f) << "physics keeps the object's depth";
    EXPECT_EQ(p.XY(), f.Body(body).Position());

    body.GetTransform().SetPosition({4.0f, 20.0f, 3.0f});
    f.Frame();
    EXPECT_NEAR(f.Pos(body).x, 4.0f, 1e-4f);
    EXPECT_GT(f.Pos(body).y, 19.0f);
}

TEST(PhysicsRigidbody, SwitchesBetweenKinematicAndDynamicAtRunTime)
{
    PhysicsFixture f;
    GameObject& go = f.Box("body", {0.0f, 10.0f}, {1.0f, 1.0f}, BodyKind::Kinematic);
    Rigidbody& rb = f.Body(go);
    f.Frames(30);
    EXPECT_EQ(f.Pos(go).y, 10.0f);
    rb.SetKinematic(false);
    f.Frames(30);
    EXPECT_LT(f.Pos(go).y, 9.0f);
    EXPECT_LT(rb.Velocity().y, -1.0f);
    rb.SetKinematic(true);
    EXPECT_EQ(rb.Velocity(), Vector2{}) << "becoming kinematic stops the body";
    const float y = f.Pos(go).y;
    f.Frames(30);
    EXPECT_EQ(f.Pos(go).y, y);
}

TEST(PhysicsRigidbody, VelocityChangeIgnoresMassWhileImpulseDoesNot)
{
    PhysicsFixture f(Weightless());
    GameObject& light = f.Box("light", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& heavy = f.Box("heavy", {0.0f, 5.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    f.Body(heavy).SetMass(10.0f);
    for (GameObject* go : {&light, &heavy})
        f.Body(*go).AddVelocityChange(Vector3{2.0f, 0.0f, 7.0f}.XY());
    EXPECT_EQ(f.Body(light).Velocity(), (Vector2{2.0f, 0.0f}));
    EXPECT_EQ(f.Body(heavy).Velocity(), (Vector2{2.0f, 0.0f}));
    for (GameObject* go : {&light, &heavy})
        f.Body(*go).AddImpulse({0.0f, 4.0f});
    EXPECT_NEAR(f.Body(light).Velocity().y, 4.0f, 1e-5f);
    EXPECT_NEAR(f.Body(heavy).Velocity().y, 0.4f, 1e-5f);
    f.Body(light).Freeze();
    EXPECT_EQ(f.Body(light).Velocity(), Vector2{});
    EXPECT_EQ(f.Body(light).AngularVelocity(), 0.0f);
}

TEST(PhysicsRigidbody, MassStaysWhatWasSetWhateverTheScale)
{
    PhysicsFixture f(Weightless());
    GameObject& small = f.Box("small", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& big = f.Box("big", {0.0f, 10.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    big.GetTransform().SetLocalScale({3.0f, 3.0f, 1.0f});
    f.Frame(); // the scale change rebuilds the big one's shape
    for (GameObject* go : {&small, &big})
    {
        f.Body(*go).SetMass(2.0f);
        f.Body(*go).AddImpulse({6.0f, 0.0f});
    }
    EXPECT_NEAR(f.Body(small).Velocity().x, 3.0f, 1e-5f);
    EXPECT_NEAR(f.Body(big).Velocity().x, 3.0f, 1e-5f);
    EXPECT_NEAR(big.GetComponent<Collider>()->GetBounds().extents.x, 1.5f, 1e-5f);
}

TEST(PhysicsRigidbody, TorqueKeepsOnlyTheViewAxisOfA3dTorque)
{
    PhysicsFixture f(Weightless());
    GameObject& flat = f.Box("flat", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& tilted = f.Box("tilted", {5.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    f.Body(flat).AddTorque(3.0f);
    f.Body(tilted).AddTorque(Vector3{250.0f, -120.0f, 3.0f});
    f.Frame();
    EXPECT_GT(f.Body(flat).AngularVelocity(), 0.0f);
    EXPECT_FLOAT_EQ(f.Body(tilted).AngularVelocity(), f.Body(flat).AngularVelocity());
    EXPECT_FLOAT_EQ(f.Body(tilted).Rotation(), f.Body(flat).Rotation());
}

TEST(PhysicsRigidbody, AngularVelocityIsInDegreesPerSecond)
{
    PhysicsFixture f(Weightless());
    GameObject& go = f.Box("spinner", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    f.Body(go).SetAngularDamping(0.0f);
    f.Body(go).SetAngularVelocity(Vector3{0.0f, 0.0f, 90.0f});
    f.Frames(60);
    EXPECT_NEAR(go.GetTransform().Angle(), 90.0f, 0.5f);
}

TEST(PhysicsRigidbody, GravityFollowsTheWorldSettingAndTheBodysSwitches)
{
    PhysicsFixture f;
    f.world.SetGravity({0.0f, -20.0f});
    GameObject& normal = f.Box("normal", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& half = f.Box("half", {2.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& off = f.Box("off", {4.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    f.Body(half).SetGravityScale(0.5f);
    f.Body(off).SetGravityScale(0.5f);
    f.Body(off).SetUseGravity(false);
    f.Frames(60);
    EXPECT_NEAR(f.Body(normal).Velocity().y, -20.0f, 0.05f);
    EXPECT_NEAR(f.Body(half).Velocity().y, -10.0f, 0.05f);
    EXPECT_EQ(f.Body(off).Velocity().y, 0.0f);
    f.Body(off).SetUseGravity(true);
    EXPECT_EQ(f.Body(off).GravityScale(), 0.5f) << "turning gravity back on keeps the scale";
}

TEST(PhysicsRigidbody, SettingsMadeBeforeTheBodyExistsAreKeptAndBadOnesRefused)
{
    PhysicsFixture f(Weightless());
    GameObject& go = f.scene.CreateObject("late");
    Rigidbody& rb = go.AddComponent<Rigidbody>();
    rb.SetEnabled(false);
    rb.SetVelocity({1.0f, 2.0f});
    rb.SetMass(3.0f);
    Log::SetSink([](LogLevel, std::string_view) {});
    rb.SetMass(0.0f);
    rb.SetMass(-1.0f);
    Log::SetSink(nullptr);
    EXPECT_EQ(rb.Mass(), 3.0f);
    rb.SetEnabled(true);
    EXPECT_EQ(rb.Velocity(), (Vector2{1.0f, 2.0f}));
    f.Frames(60);
    EXPECT_NEAR(rb.Position().x, 1.0f, 1e-3f);
}
