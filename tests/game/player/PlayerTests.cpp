// The turret's follow of the finger and its edge clamp, when it steers at all, what kills it and what the
// level does about it.
#include "tests/game/player/PlayerFixture.h"

#include "platform/core/Mathf.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

using Testing::PlayerFixture;

// Inheriting the fixture lets a test use its members directly. Tests that loop over a table build
// a separate PlayerFixture for each row instead, so that no state carries over.
class PlayerTest : public ::testing::Test, public PlayerFixture
{
};

// The centre may go as far as half the box's width from each edge. With H = 5.4, a box 1 wide
// stops at 4.9 and one 2 wide at 4.4, although the finger is at 5.0. At 12 wide the right rule
// gives -0.6 and the left one 0.6, and the turret ends at -0.6.
TEST_F(PlayerTest, HeldFingerLeavesTheHitBoxFlushAgainstTheEdgeItIsBeyond)
{
    const struct
    {
        float width;  // of the hit box
        float finger; // world x
        float expected;
    } cases[] = {
        {1.0f, 9.0f, H - 0.5f},  // beyond the right edge
        {1.0f, -9.0f, 0.5f - H}, // beyond the left edge
        {1.0f, 2.0f, 2.0f},      // inside: it gets there
        {2.0f, 5.0f, H - 1.0f},  // the box, not the centre, meets the edge
        // Wider than the screen: where both edge rules hold, the right one wins and pins it.
        {12.0f, 0.0f, H - 6.0f},
        {12.0f, 0.5f, H - 6.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("width " + std::to_string(c.width) + ", finger " + std::to_string(c.finger));
        PlayerFixture f;
        // The template reads the width while it builds the hit box, so it has to be set before
        // MakePlayer.
        f.turretWidth = c.width;
        f.MakePlayer();
        f.StartLevel();
        f.Finger(c.finger);
        // Two seconds are twenty smoothing times of 0.1 s, enough for the remaining distance to
        // drop below the tolerance.
        f.Frames(120);
        EXPECT_NEAR(f.X(), c.expected, 1e-4f);
    }
}

TEST_F(PlayerTest, FollowIsTheCriticallyDampedSpringThatNeverOvershoots)
{
    MakePlayer();
    StartLevel();
    Finger(3.0f);
    Frame(); // the tracker sees the finger at the end of this frame
    // The reference spring starts at rest at x 0, like the turret. SmoothDamp updates velocity
    // through its reference, so it must live outside the loop; resetting it would restart the
    // spring each frame.
    float velocity = 0.0f, expected = 0.0f, last = 0.0f;
    for (int i = 0; i < 60; ++i)
    {
        Frame();
        expected = Platform::Mathf::SmoothDamp(expected, 3.0f, velocity, settings.MoveSpeed(), Dt);
        ASSERT_NEAR(X(), expected, 1e-4f) << "frame " << i;
        ASSERT_GE(X(), last) << "it only ever moves toward the finger";
        ASSERT_LE(X(), 3.0f) << "it never passes the finger";
        last = X();
    }
    EXPECT_NEAR(X(), 3.0f, 0.01f) << "within a second at a smoothing time of 0.1 s";
    EXPECT_FLOAT_EQ(player->GetTransform().Position().y, GroundY) << "it rides the ground";
}

TEST_F(PlayerTest, NoFingerOrAFirstFingerOverUiLeavesTheTurretWhereItIs)
{
    MakePlayer();
    StartLevel();
    Finger(2.0f);
    Frames(60);
    // A second of following has settled the turret, so any later movement would come from new
    // steering and not from the old approach.
    const float parked = X();
    Lift();
    Frames(30);
    EXPECT_FLOAT_EQ(X(), parked) << "finger lifted";

    // The first finger goes down on a button and stays there; a second one in the playfield does not
    // steer either, because the first pointer is the one that counts.
    bool overButton = true;
    // Only the upper part of the screen counts as UI. Finger presses at y 1700, which is above the
    // 1600 limit, while the second pointer at y 500 is in the playfield. The flag is read through
    // a pointer, so clearing overButton later changes the answer without binding again.
    struct Ui
    {
        bool* over;
        bool Query(Platform::Vector2 p) { return *over && p.y > 1600.0f; }
    } ui{&overButton};
    input.SetOverUiQuery(Platform::Input::OverUiQuery::Bind<&Ui::Query>(&ui));
    Finger(-3.0f);
    // This pointer lies at world x (100/540 - 1) × 5.4 = -4.4, well away from the parked turret,
    // so following it by mistake would show.
    input.PointerDown(1, {100.0f, 500.0f});
    Frames(30);
    EXPECT_FALSE(tracker.IsTracking());
    EXPECT_FLOAT_EQ(X(), parked) << "first finger over UI";

    // The panel under it closes: the same finger steers from where it is.
    overButton = false;
    // No new press is made: the finger already down is asked about again and becomes the tracked
    // one once it is no longer over UI.
    Frames(60);
    EXPECT_TRUE(tracker.IsTracking());
    EXPECT_NEAR(X(), -3.0f, 0.01f);
}

TEST_F(PlayerTest, ADeadZoneBodyEnteringTheHitBoxKillsTheTurretAndARefusedSecondChanceLosesTheLevel)
{
    MakePlayer();
    StartLevel();
    ASSERT_EQ(level->LevelState(), LevelState::Game);
    // Makes a body high above the turret, whose hit box spans only one unit up from GroundY. It is
    // kinematic, so it stays where the test puts it and enters the box only when moved there.
    auto body = [this](const char* tag)
    {
        Platform::GameObject& go = scene.CreateObject("Bone");
        go.SetTag(tag);
        go.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
        go.AddComponent<Platform::Rigidbody>().SetKinematic(true);
        go.AddComponent<Platform::BoxCollider>(Platform::Vector2{0.3f, 0.3f});
        return &go;
    };
    Platform::GameObject* prop = body("Untagged");
    // One frame with the body outside first, so that the move below counts as entering.
    Frame();
    prop->GetTransform().SetPosition({0.0f, GroundY + 0.5f, 0.0f});
    Frames(2);
    EXPECT_EQ(player->State(), Player::PlayerState::Alive) << "only dead-zone bodies kill";

    int deaths = 0;
    struct Counter
    {
        int* n;
        void Dead() { ++*n; }
    } counter{&deaths};
    // Connected before the lethal body arrives. The count must stay at one even though the bone
    // remains inside the box for another frame.
    const Platform::Connection c = player->OnDead().Connect<&Counter::Dead>(&counter);
    Platform::GameObject* bone = body(GraphicHolder::DeadZoneTag);
    Frame();
    bone->GetTransform().SetPosition({0.2f, GroundY + 0.6f, 0.0f});
    Frames(2);
    EXPECT_EQ(player->State(), Player::PlayerState::Dead);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(secondChance->IsActive()) << "the death opens the second chance first";
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_EQ(level->LevelState(), LevelState::Game);
    // The death alone leaves the level in Game, with time stopped by the offer; refusing the offer
    // is what turns it into a loss.
    secondChance->Refuse();
    EXPECT_EQ(level->LevelState(), LevelState::Lose);
    EXPECT_FALSE(player->Enabled()) << "the level ended: no steering, no hits";
    EXPECT_TRUE(player->GetComponent<PlayerIdleTween>()->Enabled()) << "the sway takes over";

    level->ResetToDefault();
    EXPECT_EQ(player->State(), Player::PlayerState::Alive);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "a reset puts the turret back in the middle";
}

TEST_F(PlayerTest, ALethalContactChangesNothingWhileProtectedDeadOrOffDuty)
{
    const struct
    {
        const char* when;
        bool startLevel, invulnerable, godMode, dieFirst;
    } cases[] = {
        {"before the level starts (disabled)", false, false, false, false},
        {"while invulnerable", true, true, false, false},
        {"in god mode", true, false, true, false},
        {"while already dead", true, false, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.when);
        PlayerFixture f;
        Player& p = f.MakePlayer();
        // Lets the player go through a frame before any level runs, which is the state the first
        // row tests.
        f.Frame();
        if (c.startLevel) f.StartLevel();
        if (c.invulnerable) p.ActivateInvulnerability();
        p.SetGodMode(c.godMode);
        int deaths = 0;
        struct Counter
        {
            int* n;
            void Dead() { ++*n; }
        } counter{&deaths};
        if (c.dieFirst)
        {
            // Hit is called directly, without a physics contact, so the row depends only on the
            // player's own checks.
            p.Hit();
            ASSERT_EQ(p.State(), Player::PlayerState::Dead);
            p.SetEnabled(true); // on duty again, so only its death stands in the way
        }
        // Connected after the preparatory death, so the counter sees only the hit under test and
        // zero is right for all four rows.
        const Platform::Connection conn = p.OnDead().Connect<&Counter::Dead>(&counter);
        const LevelState before = f.level->LevelState();
        const Player::PlayerState stateBefore = p.State();
        p.Hit(HitType::OneShot, 100);
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(p.State(), stateBefore);
        EXPECT_EQ(f.level->LevelState(), before);
    }
}

TEST_F(PlayerTest, BetweenLevelsTheTurretSwaysBetweenTheMarksAndALevelStartsWhereItStands)
{
    MakePlayer();
    Frame();
    EXPECT_FALSE(player->Enabled()) << "no steering before a level starts";
    Finger(-4.0f);
    Frames(60); // one trip of 1 s to the right mark
    EXPECT_NEAR(X(), idleSettings.RightPositionX(), 0.05f) << "the finger does not steer it";
    Frames(60);
    EXPECT_NEAR(X(), idleSettings.LeftPositionX(), 0.05f) << "then back to the left mark";
    Lift();
    // Half a trip takes the turret clear of the left mark. The position where the level starts is
    // then neither a mark nor the middle, and a snap to one of those would be noticed.
    Frames(30);
    const float swayedTo = X();
    ASSERT_GT(swayedTo, idleSettings.LeftPositionX() + 0.5f);

    // The finger was lifted earlier; if it were still down, the turret would follow it and the
    // check for standing still would fail.
    StartLevel();
    Frames(30);
    EXPECT_FLOAT_EQ(X(), swayedTo) << "the sway stopped where it stood and nothing steers without a finger";
    level->LoseLevel();
    Frames(30);
    EXPECT_GT(X(), swayedTo) << "after the level the sway sets off to the right again";
}

TEST_F(PlayerTest, ATakenOverTurretIsMovedUnderTheHolderWholeAndItsHitsReachThePlayer)
{
    MakePlayer();
    StartLevel();
    TurretHolder& holder = *player->TurretHolder();
    Turret* old = holder.CurrentTurret();
    ASSERT_NE(old, nullptr);
    // The raw pointer must not be used once the old turret is destroyed. The handle can still be
    // asked, and it tests false when its object is gone.
    const Platform::Handle<Platform::GameObject> oldObject = old->GetGameObject().GetHandle();
    // A companion's turret standing elsewhere, as the second turret would hold it.
    Platform::GameObject& companion = scene.CreateObject("Companion");
    // Three units away from the player, so the position check below fails if the turret is not
    // brought along.
    companion.GetTransform().SetPosition({3.0f, GroundY, 0.0f});
    Turret& taken = creator.CreateTurret("TestTurret", companion.GetTransform());
    int replaced = 0;
    struct Counter
    {
        int* n;
        void Replaced() { ++*n; }
    } counter{&replaced};
    const Platform::Connection c =
        holder.OnReplaceToSecondTurretChanged().Connect<&Counter::Replaced>(&counter);

    holder.ChangeGraphicHolder(taken);
    // The frame ends by flushing the scene's end-of-frame work, so the old object is checked only
    // after that.
    Frame();
    EXPECT_EQ(holder.CurrentTurret(), &taken);
    EXPECT_FALSE(oldObject) << "the player's old turret is gone";
    EXPECT_EQ(taken.GetTransform().Parent(), &holder.GetTransform()) << "the root, graphic and all, moved";
    EXPECT_FLOAT_EQ(taken.GetTransform().Position().x, X());
    EXPECT_EQ(replaced, 1);
    // Raising the new turret's hit signal by hand takes the place of a contact. The player dies
    // only if it now listens to this turret's holder.
    taken.GraphicHolder().OnHit().Invoke();
    EXPECT_EQ(player->State(), Player::PlayerState::Dead) << "the new turret's hit box speaks for the player";
}

} // namespace
} // namespace Veltmoor
