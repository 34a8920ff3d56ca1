/*
 * Pins down when physics triggers report enter and exit, by comparing the text log the fixture
 * fills with lines such as "zone enter mover". A test builds named boxes, changes something (a
 * position, an enabled flag, a layer rule, an object's existence) and runs frames, since the
 * reports are expected only after a frame has run. The log keeps growing until it is cleared, so
 * tests with several phases clear it in between and then see only the lines of the latest change.
 */
#include "PhysicsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace
{
struct MoverCase
{
    const char* name;
    // Builds the object that is moved by its transform (not by physics) through a static trigger.
    std::function<GameObject&(PhysicsFixture&)> make;
    // GoogleTest finds this through argument-dependent lookup and prints the case's name in
    // failure messages; without it the std::function member would leave only raw bytes to show.
    friend void PrintTo(const MoverCase& c, std::ostream* os) { *os << c.name; }
};

// Moves `go` along x from -3 to +3 in steps of 0.25, one frame per step.
void Sweep(PhysicsFixture& f, GameObject& go)
{
    // A step of 0.25 is exact in binary, so x lands on 3.0 without drift and the loop runs 25
    // frames, the last one at the far end. With a step such as 0.1, rounding could drop that last
    // frame.
    for (float x = -3.0f; x <= 3.0f; x += 0.25f)
    {
        go.GetTransform().SetPosition({x, 0.0f, 0.0f});
        f.Frame();
    }
}
} // namespace

class PhysicsTriggerMover : public ::testing::TestWithParam<MoverCase>
{
};

TEST_P(PhysicsTriggerMover, MovedIntoAStaticTriggerReportsEnterThenExit)
{
    PhysicsFixture f(Weightless());
    // Sizes are full extents, so the zone covers x from -0.5 to 0.5. A mover 0.5 wide overlaps it
    // while its centre is less than 0.75 from the origin, which the sweep meets for several frames
    // in a row; even so one enter and one exit are expected. ElementsAre also fixes the order,
    // with the zone's line ahead of the mover's.
    f.Box("zone", {0.0f, 0.0f}, {1.0f, 4.0f}, BodyKind::Static, true);
    GameObject& mover = GetParam().make(f);
    Sweep(f, mover);
    EXPECT_THAT(f.log,
                ElementsAre("zone enter mover", "mover enter zone", "zone exit mover", "mover exit zone"));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsTriggerMover,
    ::testing::Values(
        MoverCase{"KinematicBody",
                  [](PhysicsFixture& f) -> GameObject& {
                      return f.Box("mover", {-3.0f, 0.0f}, {0.5f, 0.5f}, BodyKind::Kinematic);
                  }},
        MoverCase{"ColliderWithoutBody",
                  [](PhysicsFixture& f) -> GameObject& {
                      return f.Box("mover", {-3.0f, 0.0f}, {0.5f, 0.5f}, BodyKind::Static);
                  }},
        MoverCase{"TriggerAgainstTrigger",
                  [](PhysicsFixture& f) -> GameObject& {
                      return f.Box("mover", {-3.0f, 0.0f}, {0.5f, 0.5f}, BodyKind::Static, true);
                  }},
        MoverCase{"KinematicChildOfAMovedParent",
                  [](PhysicsFixture& f) -> GameObject&
                  {
                      // Only the parent is moved; its child's body must follow.
                      GameObject& parent = f.scene.CreateObject("rig");
                      // The box is made right on top of the zone, but no frame runs before Sweep
                      // has put the rig at x = -3, so this starting place must not show up as an
                      // early enter.
                      GameObject& child = f.Box("mover", {0.0f, 0.0f}, {0.5f, 0.5f}, BodyKind::Kinematic);
                      child.GetTransform().SetParent(&parent.GetTransform(), false);
                      // Sweep moves what is returned here, while the log names the object that
                      // owns the collider, so the expected lines still say "mover".
                      return parent;
                  }}));

TEST(PhysicsTrigger, EnablingATriggerOverABodyReportsEnterAndDisablingReportsNothing)
{
    PhysicsFixture f;
    f.Ground();
    GameObject& body = f.Box("body", {0.0f, 0.5f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    // The body spans y from 0 to 1 and the zone from 0.5 to 4, so they overlap by half the body's
    // height while the ground stays outside and adds no lines of its own.
    GameObject& zone =
        f.Box("zone", {0.0f, 2.25f}, {4.0f, 3.5f}, BodyKind::Static, true); // clear of the ground
    Collider& trigger = *zone.GetComponent<Collider>();
    trigger.SetEnabled(false);
    // The body comes to rest while the trigger is off. Whatever was logged meanwhile is dropped,
    // so the next lines can only come from enabling the trigger.
    f.Frames(30);
    f.log.clear();

    trigger.SetEnabled(true);
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("zone enter body", "body enter zone"));
    f.Frames(5);
    EXPECT_EQ(f.log.size(), 2u) << "staying inside reports nothing more";

    f.log.clear();
    trigger.SetEnabled(false); // a disabled trigger leaves quietly, as a destroyed one does
    f.Frames(5);
    EXPECT_THAT(f.log, IsEmpty());
    // The body has not moved since the first enter. A second enter is expected because disabling
    // must also forget the pair; if it were remembered, nothing would be logged here.
    trigger.SetEnabled(true);
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("zone enter body", "body enter zone"));
    (void)body;
}

TEST(PhysicsTrigger, ColliderCreatedInsideATriggerReportsEnter)
{
    PhysicsFixture f(Weightless());
    f.Box("zone", {0.0f, 0.0f}, {4.0f, 4.0f}, BodyKind::Static, true);
    // The zone is stepped alone first, so the newcomer is added to a world that is already
    // running. It lies wholly within the zone and crosses no edge, so the overlap itself has to be
    // enough for an enter.
    f.Frame();
    f.Box("newcomer", {0.5f, 0.5f}, {0.5f, 0.5f}, BodyKind::Dynamic);
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("zone enter newcomer", "newcomer enter zone"));
}

TEST(PhysicsTrigger, DestroyedPartyReportsNoExitAndTheSurvivorKeepsWorking)
{
    PhysicsFixture f(Weightless());
    GameObject& zone = f.Box("zone", {0.0f, 0.0f}, {4.0f, 4.0f}, BodyKind::Static, true);
    GameObject& doomed = f.Box("doomed", {0.0f, 0.0f}, {0.5f, 0.5f}, BodyKind::Kinematic);
    f.Frame();
    f.scene.Destroy(doomed);
    f.Frames(3);
    // Only the two lines of the first frame may be there: after Destroy, three more frames add no
    // exit for either side.
    EXPECT_THAT(f.log, ElementsAre("zone enter doomed", "doomed enter zone"));

    f.log.clear();
    // The zone ends at x = 2, so this box starts outside and is stepped there once. The enter
    // below then comes from the move and shows that the zone still reports after losing its
    // earlier partner.
    GameObject& next = f.Box("next", {5.0f, 0.0f}, {0.5f, 0.5f}, BodyKind::Kinematic);
    f.Frame();
    next.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("zone enter next", "next enter zone"));
    (void)zone;
}

TEST(PhysicsTrigger, HandlerThatDestroysTheOtherPartyStopsFurtherCallsAboutIt)
{
    // Two shells enter the same target in one step; the first kills it, the second must not hit a corpse.
    PhysicsFixture f(Weightless());
    GameObject& target = f.Box("target", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Kinematic);
    int hits = 0;
    for (const char* name : {"shell1", "shell2"})
    {
        GameObject& shell = f.Box(name, {0.0f, 5.0f}, {0.2f, 0.2f}, BodyKind::Static, true);
        // The shells are triggers that start in the same place and so may meet each other as well;
        // the name check keeps those calls from being counted. The target is destroyed from inside
        // the callback, while reports of the same step may still be waiting.
        f.Probe(shell).onTrigger = [&](Collider& other)
        {
            if (other.GetGameObject().Name() != "target") return;
            ++hits;
            f.scene.Destroy(other.GetGameObject());
        };
    }
    // This frame runs with the shells at y = 5, clear of the target, so that both enter it in the
    // one frame after they are moved.
    f.Frame();
    for (const char* name : {"shell1", "shell2"})
        f.scene.Find(name)->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    f.Frame();
    // A second hit would mean that the other shell's report was still delivered after the target
    // had been destroyed.
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(f.scene.Find("target"), nullptr);
    (void)target;
}

TEST(PhysicsTrigger, TriggerOnABodyDoesNotReportItsOwnObject)
{
    PhysicsFixture f(Weightless());
    GameObject& go = f.Box("self", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Dynamic);
    // A second collider on the same object: the 3 by 3 trigger encloses the 1 by 1 solid box, so
    // they overlap in every frame and only their common owner keeps the pair out of the log.
    go.AddComponent<BoxCollider>(Vector2{3.0f, 3.0f}).SetTrigger(true);
    f.Frames(3);
    EXPECT_THAT(f.log, IsEmpty());
}

TEST(PhysicsTrigger, TriggersMovedWhileNoTriggerMetAnotherAreFoundWhereTheyAreNow)
{
    PhysicsSettings settings = Weightless();
    settings.layers.Set(1, 2, false);
    PhysicsFixture f(settings);
    f.Box("zone", {10.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Static, true, 1);
    GameObject& shell = f.Box("shell", {0.0f, 0.0f}, {0.5f, 0.5f}, BodyKind::Static, true, 2);
    // The shell ends exactly at x = 10, inside the zone, after 21 frames in which the layer rule
    // forbids the pair.
    for (float x = 0.0f; x <= 10.0f; x += 0.5f)
    {
        shell.GetTransform().SetPosition({x, 0.0f, 0.0f});
        f.Frame();
    }
    EXPECT_THAT(f.log, IsEmpty());
    // Only the rule changes here and the shell is not moved again. A search that still held it at
    // x = 0 would find no overlap and log nothing.
    f.world.SetLayersCollide(1, 2, true);
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("zone enter shell", "shell enter zone"));
}

// Two trigger layers are searched from the smaller one; every pair must still be found once, from
// whichever side, also when a layer outgrows the other and the search turns around.
TEST(PhysicsTrigger, TriggerLayersOfAnySizeFindEveryPairOnceAndKeepItWhenTheSearchTurns)
{
    PhysicsFixture f(Weightless());
    // The digit in the name gives x = 0, 0.4 and 0.8. With a width of 1 even z1 and z3 overlap, by
    // 0.2, so three boxes make three pairs and six lines.
    for (const char* name : {"z1", "z2", "z3"})
        f.Box(name, {0.4f * static_cast<float>(name[1] - '1'), 0.0f}, {1.0f, 1.0f}, BodyKind::Static, true,
              1);
    GameObject& marker = f.Box("m", {10.0f, 0.0f}, {1.0f, 1.0f}, BodyKind::Static, true, 2);
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("z1 enter z2", "z2 enter z1", "z1 enter z3", "z3 enter z1",
                                            "z2 enter z3", "z3 enter z2"));
    f.log.clear();
    marker.GetTransform().SetPosition({0.4f, 0.0f, 0.0f});
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("m enter z1", "z1 enter m", "m enter z2", "z2 enter m",
                                            "m enter z3", "z3 enter m"));
    // Four more markers far away: layer 2 now has more triggers than layer 1.
    f.log.clear();
    // These stand 3 apart and are 1 wide, so they meet neither each other nor the zones. Layer 2
    // grows to five triggers against three, which is what turns the search around.
    for (int i = 0; i < 4; ++i)
        f.Box("far", {20.0f + 3.0f * static_cast<float>(i), 0.0f}, {1.0f, 1.0f}, BodyKind::Static, true, 2);
    f.Frames(2);
    EXPECT_THAT(f.log, IsEmpty()) << "the pairs already met neither leave nor enter again";
    // The marker's pairs were found before the turn and must end after it, with one exit for each
    // side.
    marker.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    f.Frame();
    EXPECT_THAT(f.log, UnorderedElementsAre("m exit z1", "z1 exit m", "m exit z2", "z2 exit m", "m exit z3",
                                            "z3 exit m"));
}
