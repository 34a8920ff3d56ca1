/*
 * Checks how colliders on child objects are joined to a body above them and which objects hear of
 * their contacts. A collider belongs to the nearest enabled Rigidbody on its own object or an
 * ancestor, and gets a static body of its own when there is none; the tests watch that choice as
 * bodies and parents change. Contacts are followed through one shared log, where lines from a
 * limb, from its body's object and from a listening root are counted against one another. Moves,
 * new parents and disabled bodies are checked after at least one frame.
 */
#include "PhysicsFixture.h"

#include "platform/physics/RevoluteJoint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;
using ::testing::UnorderedElementsAre;

TEST(PhysicsCompound, ChildCollidersJoinTheNearestBodyUpTheTree)
{
    PhysicsFixture f;
    f.Ground();
    GameObject& cart = f.scene.CreateObject("cart");
    // The frame hangs 1 lower, so the plank starts at y = 2 and the cart has 1.75 m to fall before
    // it rests, about 0.6 s of the 2 s run.
    cart.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    auto& body = cart.AddComponent<Rigidbody>();
    // Two levels down, through an object without components, and turned a quarter: the plank lies flat.
    GameObject& frame = f.scene.CreateObject("frame", &cart);
    frame.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    GameObject& plank = f.scene.CreateObject("plank", &frame);
    plank.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // Half a unit wide and 2 tall before the quarter turn, so 2 wide and 0.5 thick after it. At
    // rest its centre is at 0.25 and the cart, 1 above, at 1.25.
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
    // The shelf's top is at 0.1 and the crate's half height is 0.25, which makes 0.35. The later
    // heights follow the same way: 0.3 + 0.25, then 0.4 + 0.25 once the arm is raised.
    ASSERT_NEAR(f.Pos(crate).y, 0.35f, 0.02f) << "on the shelf";

    shelf.GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f}); // top face from 0.1 to 0.3
    f.Frames(60);
    EXPECT_NEAR(f.Pos(crate).y, 0.55f, 0.02f);

    arm.GetTransform().SetPosition({0.0f, 0.1f, 0.0f}); // the body moves and its shelf with it
    f.Frames(60);
    EXPECT_NEAR(f.Pos(crate).y, 0.65f, 0.02f);

    // The shelf now spans x = -4 to -2 while the crate stays near x = 3, and there is no ground in
    // this test to stop it.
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
    // Still one body: the static one the collider had is given up as root's body takes it over.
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

namespace
{
/// A ragdoll's root: hears its limbs' contacts and names the limb that was touched.
class RootProbe final : public Component
{
public:
    explicit RootProbe(EventLog& log) : log_(&log) {}
    bool HearsContactsBelow() const override { return true; }
    void OnCollisionEnter(const Collision& c) override
    {
        // thisCollider tells which limb was touched; the probe's line names just the listening
        // object, so the word "hears" also keeps the two kinds of line apart.
        log_->push_back(GetGameObject().Name() + " hears " + c.thisCollider->GetGameObject().Name() +
                        " hit " + c.GetGameObject().Name());
    }
    void OnTriggerEnter(Collider& other) override
    {
        log_->push_back(GetGameObject().Name() + " enter " + other.GetGameObject().Name());
    }
    void OnTriggerExit(Collider& other) override
    {
        log_->push_back(GetGameObject().Name() + " exit " + other.GetGameObject().Name());
    }

private:
    EventLog* log_;
};

// Compares whole lines, so counting "legs hit ground" does not pick up "zombie hears legs hit
// ground".
long Count(const EventLog& log, const std::string& line)
{
    return std::count(log.begin(), log.end(), line);
}
} // namespace

TEST(PhysicsCompound, ContactsReachTheBodysObjectAndARootThatAsks)
{
    PhysicsFixture f;
    f.Ground();
    // Three bodies under a root without one; the torso also carries a hand on a child object.
    GameObject& zombie = f.scene.CreateObject("zombie");
    zombie.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    zombie.AddComponent<RootProbe>(f.log);
    zombie.AddComponent<ContactProbe>(f.log); // does not ask: hears nothing of the limbs
    auto limb = [&](const std::string& name, Vector2 local, Vector2 size) -> GameObject&
    {
        GameObject& go = f.scene.CreateObject(name, &zombie);
        go.GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
        go.AddComponent<Rigidbody>();
        go.AddComponent<BoxCollider>(size);
        go.AddComponent<ContactProbe>(f.log);
        return go;
    };
    GameObject& torso = limb("torso", {0.0f, 0.0f}, {0.4f, 0.6f});
    GameObject& head = limb("head", {0.0f, 0.5f}, {0.3f, 0.3f});
    GameObject& legs = limb("legs", {0.0f, -0.6f}, {0.4f, 0.6f});
    for (auto [part, anchor] :
         {std::pair{&head, Vector2{0.0f, -0.15f}}, std::pair{&legs, Vector2{0.0f, 0.3f}}})
    {
        auto& joint = part->AddComponent<RevoluteJoint>();
        // For the legs, 0.3 above a centre at -0.6 is -0.3, the torso's lower edge; for the head,
        // 0.15 below 0.5 is 0.35, just above the torso's upper edge.
        joint.SetAnchor(anchor);
        joint.SetConnectedBody(&f.Body(torso));
    }
    GameObject& hand = f.scene.CreateObject("hand", &torso);
    hand.GetTransform().SetLocalPosition({0.35f, 0.0f, 0.0f});
    hand.AddComponent<BoxCollider>(Vector2{0.2f, 0.2f});
    hand.AddComponent<ContactProbe>(f.log);
    GameObject& reach = f.scene.CreateObject("reach", &torso); // a trigger below the torso, no components
    reach.GetTransform().SetLocalPosition({0.35f, -0.3f, 0.0f});
    reach.AddComponent<BoxCollider>(Vector2{0.1f, 0.1f}).SetTrigger(true);
    // The reach, then the hand, meet a post before the legs reach the ground; the head falls through a
    // mist.
    f.Box("post", {0.4f, 0.7f}, {0.1f, 1.4f}, BodyKind::Static);
    // The post's top is at 1.4. The reach starts with its lower edge at 1.65 and the hand at 1.9,
    // so they fall 0.25 and 0.5 to it, while the legs have 1.1 to the ground.
    f.Box("mist", {0.0f, 1.5f}, {2.0f, 0.2f}, BodyKind::Static, true);
    f.Frames(120);

    EXPECT_GE(Count(f.log, "legs hit ground"), 1);
    EXPECT_EQ(Count(f.log, "zombie hears legs hit ground"), Count(f.log, "legs hit ground"));
    EXPECT_GE(Count(f.log, "hand hit post"), 1);
    EXPECT_EQ(Count(f.log, "torso hit post"), Count(f.log, "hand hit post"))
        << "the hand's body's object hears the hand";
    EXPECT_EQ(Count(f.log, "zombie hears hand hit post"), Count(f.log, "hand hit post"))
        << "once, not again through the torso";
    EXPECT_EQ(Count(f.log, "torso enter post"), 1) << "a trigger below the torso reports to it";
    EXPECT_EQ(Count(f.log, "zombie enter post"), 1);
    EXPECT_EQ(Count(f.log, "head enter mist"), 1);
    EXPECT_EQ(Count(f.log, "head exit mist"), 1);
    EXPECT_GE(Count(f.log, "zombie exit mist"), 1);
    // The mist's probe names the collider's own object, so the five counts add up the colliders
    // under the root that entered, and the root must have heard as many.
    EXPECT_EQ(Count(f.log, "zombie enter mist"),
              Count(f.log, "mist enter head") + Count(f.log, "mist enter torso") +
                  Count(f.log, "mist enter legs") + Count(f.log, "mist enter hand") +
                  Count(f.log, "mist enter reach"));
    EXPECT_EQ(Count(f.log, "zombie hit ground"), 0);
    EXPECT_EQ(Count(f.log, "ground hit zombie"), 0) << "the other party hears only its own collider";
}

TEST(PhysicsCompound, ATriggerBelowABodyDoesNotReportThatBodysColliders)
{
    PhysicsFixture f(Weightless());
    GameObject& pelvis = f.Box("pelvis", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    GameObject& arm = f.scene.CreateObject("arm", &pelvis);
    arm.GetTransform().SetLocalPosition({0.8f, 0.0f, 0.0f});
    arm.AddComponent<BoxCollider>(Vector2{0.6f, 0.2f});
    GameObject& zone = f.scene.CreateObject("zone", &pelvis); // overlaps the pelvis and the arm
    // The zone reaches 1.5 each way and so covers the stranger, which begins at y = 0.95, whereas
    // the pelvis ends at 0.5 and the arm at 0.1. Having no probe, the zone is heard through the
    // pelvis.
    zone.AddComponent<BoxCollider>(Vector2{3.0f, 3.0f}).SetTrigger(true);
    f.Box("stranger", {1.2f, 1.2f}, {0.5f, 0.5f}, BodyKind::Static);
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("pelvis enter stranger", "stranger enter zone"));
}
