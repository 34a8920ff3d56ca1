#include "PhysicsFixture.h"

#include "platform/physics/RevoluteJoint.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// A 1×0.2 bar hinged at its left end (the origin) to whatever `connect` gives.
RevoluteJoint& Bar(PhysicsFixture& f, Vector2 at, Rigidbody* connect)
{
    GameObject& bar = f.Box("bar", {at.x + 0.5f, at.y}, {1.0f, 0.2f}, BodyKind::Dynamic, false, 1);
    auto& joint = bar.AddComponent<RevoluteJoint>();
    joint.SetAnchor({-0.5f, 0.0f});
    joint.SetConnectedBody(connect);
    return joint;
}
} // namespace

TEST(PhysicsJoint, PinnedBarSwingsAboutItsAnchorWithinItsLimits)
{
    PhysicsFixture f;
    RevoluteJoint& joint = Bar(f, {0.0f, 5.0f}, nullptr);
    joint.SetLimits(-30.0f, 30.0f);
    f.Frame();
    EXPECT_TRUE(joint.IsConnected());
    float lowest = 0.0f;
    for (int i = 0; i < 120; ++i)
    {
        f.Frame();
        lowest = std::min(lowest, joint.Angle());
        const Vector2 centre = f.Pos(joint.GetGameObject());
        ASSERT_NEAR(Vector2::Distance(centre, {0.0f, 5.0f}), 0.5f, 0.01f) << "the bar stays on its pin";
    }
    EXPECT_LT(lowest, -25.0f) << "gravity swings it down";
    EXPECT_GT(lowest, -31.0f) << "to the lower limit and no further";
    EXPECT_NEAR(joint.GetTransform().Angle(), joint.Angle(), 0.01f);
}

TEST(PhysicsJoint, JoinedBodiesDoNotCollideAndTheJointFollowsItsBodies)
{
    PhysicsFixture f;
    f.Ground();
    GameObject& post = f.Box("post", {0.0f, 0.5f}, {0.2f, 1.0f}, BodyKind::Kinematic, false, 1);
    // Overlapping the post: without the joint's filtering they would push apart.
    RevoluteJoint& joint = Bar(f, {-0.3f, 0.9f}, &f.Body(post));
    joint.SetLimits(0.0f, 0.0f);
    f.Frames(30);
    ASSERT_TRUE(joint.IsConnected());
    EXPECT_NEAR(f.Pos(joint.GetGameObject()).y, 0.9f, 0.01f) << "held level by the post";

    f.Body(post).SetKinematic(false); // retyping keeps the joint
    f.Frame();
    EXPECT_TRUE(joint.IsConnected());

    f.Body(post).SetEnabled(false); // the connected body goes: so does the joint, without a crash
    f.Frames(5);
    EXPECT_FALSE(joint.IsConnected());
    f.Body(post).SetEnabled(true);
    f.Frame();
    EXPECT_TRUE(joint.IsConnected()) << "made again once both bodies are back";

    f.scene.Destroy(post);
    f.Frames(60);
    EXPECT_FALSE(joint.IsConnected());
    EXPECT_LT(f.Pos(joint.GetGameObject()).y, 0.3f) << "the freed bar falls";
}

TEST(PhysicsJoint, ALaterScaleMovesTheAnchorsAndKeepsTheRestAngle)
{
    PhysicsFixture f;
    RevoluteJoint& joint = Bar(f, {0.0f, 5.0f}, nullptr);
    joint.SetLimits(-30.0f, 30.0f);
    f.Frames(90); // hanging at its lower limit
    ASSERT_LT(joint.Angle(), -25.0f);
    GameObject& bar = joint.GetGameObject();
    bar.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f}); // now 2 long, the pin still at its left end
    f.Frames(120);
    EXPECT_NEAR(Vector2::Distance(f.Pos(bar), {0.0f, 5.0f}), 1.0f, 0.02f) << "hung from its new end";
    EXPECT_GT(bar.GetTransform().Angle(), -31.0f) << "the limits still count from the first rest angle";
    EXPECT_NEAR(bar.GetTransform().Angle(), joint.Angle(), 0.01f);
}

TEST(PhysicsJoint, FrictionHoldsAgainstASmallerTorqueAndCanBeTakenOff)
{
    PhysicsFixture f;
    RevoluteJoint& stiff = Bar(f, {0.0f, 5.0f}, nullptr);
    RevoluteJoint& loose = Bar(f, {3.0f, 5.0f}, nullptr);
    stiff.SetFriction(6.0f); // gravity pulls with 1 kg · 9.81 · 0.5 m, about 4.9 N·m
    loose.SetFriction(-1.0f);
    EXPECT_EQ(loose.Friction(), 0.0f);
    f.Frames(60);
    EXPECT_NEAR(stiff.Angle(), 0.0f, 0.5f);
    EXPECT_LT(loose.Angle(), -45.0f);
    stiff.SetFriction(1.0f); // live, on the joint already made
    f.Frames(60);
    EXPECT_LT(stiff.Angle(), -20.0f);
}
