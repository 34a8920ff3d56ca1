// The bonus box over real physics and routines: the hit rule with its shield, the picture per health,
// the slide-in, and the pickup a box leaves only when it broke.
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/EffectKillZombieEvent.h"
#include "game/foundation/events/TripleShotBonusEvent.h"
#include "game/foundation/events/ZombieSoundEvent.h"
#include "game/player/Player.h"
#include "tests/game/bonuses/BonusesFixture.h"

#include <gtest/gtest.h>

namespace Veltmoor::Testing
{
namespace
{

// Takes bonus boxes from slide-in to breaking, and their pickups from spawn to collection. A box
// ignores hits until AddPhysics lets it fall; after that a hit costs one point and raises a short
// shield, so hits meant to count are separated by PastShield. A broken box sends its events and
// leaves a pickup at once, while a box destroyed through the scene leaves none. The pickup grants
// its bonus only to a collider that has a Player above it.
TEST(BonusBox, BreaksOnTheHitAfterItsLastPointAndAtOnceOnAOneShot)
{
    struct Case
    {
        int maxHealth;
        HitType hit;
        int hitsToBreak;
    };
    // Health 0 is still a standing box: from 2, the hits lead to 1, then 0, and the third breaks
    // it. A one-shot breaks a box of 4 on the first hit.
    for (const Case c : {Case{2, HitType::Normal, 3}, Case{0, HitType::Normal, 1},
                         Case{4, HitType::Normal, 5}, Case{4, HitType::OneShot, 1}})
    {
        BonusesFixture f;
        f.boxSettings.maxHealth = c.maxHealth;
        // A handle, because frames run between hits and the box may be gone by the next loop
        // check; a plain pointer could not tell.
        const Platform::Handle<BonusBoxView> box(f.Box());
        int hits = 0;
        // The limit of 10 ends the loop if a box never breaks. The highest count expected is 5.
        while (box && !box->IsRemoved() && hits < 10)
        {
            box->Hit(c.hit, 999); // the damage is ignored: one point a hit
            ++hits;
            if (!box->IsRemoved())
            {
                EXPECT_EQ(box->Health(), c.maxHealth - hits);
            }
            // Without this wait the shield would swallow the next hit, and both the health and the
            // number of hits would be wrong.
            f.PastShield();
        }
        EXPECT_EQ(hits, c.hitsToBreak) << "max health " << c.maxHealth;
    }
}

TEST(BonusBox, IgnoresHitsWhileSlidingInAndDuringItsShield)
{
    BonusesFixture f;
    // Passing false leaves the box sliding in, before it has physics, so even the one-shot below
    // has no effect.
    BonusBoxView& box = f.Box(false);
    box.Hit(HitType::OneShot, 1);
    EXPECT_EQ(box.Health(), 2);
    EXPECT_FALSE(box.IsRemoved());

    box.AddPhysics();
    const Platform::Vector3 scale = box.GetTransform().LocalScale();
    // Of the three hits before PastShield only this one counts: health goes from 2 to 1, the scale
    // grows by 0.1 once, and the picture changes to the one for health 1.
    box.Hit(HitType::Normal, 1);
    box.Hit(HitType::Normal, 1); // same frame: shielded
    f.Frame();
    box.Hit(HitType::OneShot, 1); // still shielded
    EXPECT_EQ(box.Health(), 1);
    EXPECT_FALSE(box.IsRemoved());
    EXPECT_FLOAT_EQ(box.GetTransform().LocalScale().x, scale.x + 0.1f);
    EXPECT_EQ(box.Sprite().material.mainTexture, BonusesFixture::Skins[1]);
    EXPECT_TRUE(box.GetComponent<BonusBoxTween>()->IsShaking()); // at minHealthForShaking
    f.PastShield();
    box.Hit(HitType::Normal, 1);
    // The last point is gone but the box is not yet broken; that takes one more hit.
    EXPECT_EQ(box.Health(), 0);
}

TEST(BonusBox, PictureIsTheSmallestThresholdNotBelowTheHealth)
{
    BonusBoxSettings settings;
    // Health 3 takes the picture of threshold 4 and health 1 that of 2. Above the highest
    // threshold there is no match, so 5 falls back to the picture of 4, while -1 takes that of 0.
    settings.boxViewStates = {{4, "", 1}, {2, "", 2}, {0, "", 3}};
    const struct
    {
        int health;
        Platform::TextureId skin;
    } cases[] = {{5, 1}, {4, 1}, {3, 1}, {2, 2}, {1, 2}, {0, 3}, {-1, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(settings.GetBoxViewState(c.health), c.skin) << "health " << c.health;
}

TEST(BonusBox, SlidesFromItsSpawnPointTowardTheMiddleUntilItFalls)
{
    BonusesFixture f;
    BonusBoxView& box = f.Box(false);
    EXPECT_EQ(f.boxes->CurrentBox(), &box);
    EXPECT_FLOAT_EQ(box.GetTransform().Position().x, -6.0f);
    // The slide covers about one unit in 60 frames, from -6 to -5. The height stays at 2 because
    // gravity has no hold on the box before AddPhysics.
    f.Frames(60);
    EXPECT_NEAR(box.GetTransform().Position().x, -5.0f, 0.02f);
    EXPECT_FLOAT_EQ(box.GetTransform().Position().y, 2.0f);
    box.AddPhysics();
    const float x = box.GetTransform().Position().x;
    f.Frames(30);
    EXPECT_NEAR(box.GetTransform().Position().x, x, 0.01f) << "no slide once it falls";
    EXPECT_LT(box.GetTransform().Position().y, 2.0f);
}

// Counts the events a break or a pickup sends, so the tests can check that each was sent once or
// not at all.
struct BreakLog
{
    explicit BreakLog(EventsBus& bus)
    {
        connections.push_back(bus.Subscribe<&BreakLog::Effect>(this));
        connections.push_back(bus.Subscribe<&BreakLog::Sound>(this));
        connections.push_back(bus.Subscribe<&BreakLog::Triple>(this));
    }
    void Effect(const EffectKillZombieEvent& e) { sizes.push_back(e.ZombieSizeType()); }
    void Sound(const ZombieSoundEvent&) { ++sounds; }
    void Triple(const TripleShotBonusEvent&) { ++tripleShots; }
    std::vector<ZombieSizeType> sizes;
    int sounds = 0;
    int tripleShots = 0;
    // Declared last and so destroyed first, before the vector and counters that the handlers write
    // to.
    std::vector<Platform::Connection> connections;
};

TEST(BonusBox, ABrokenBoxLeavesAPickupWhereItBrokeAndARemovedOneLeavesNone)
{
    BonusesFixture f;
    // One empty clip is enough for the sound event to be sent, so the count can be checked without
    // an audio file.
    f.boxSettings.deadClips = {nullptr};
    BreakLog log(*EventsBus::Instance());
    BonusBoxView& broken = f.Box();
    const Platform::Vector3 at = broken.GetTransform().Position();
    broken.Hit(HitType::OneShot, 0);
    EXPECT_EQ(log.sizes, std::vector<ZombieSizeType>{ZombieSizeType::Size4});
    EXPECT_EQ(log.sounds, 1);
    // Checked before any frame runs: the hit itself creates the pickup, at the place where the box
    // stood.
    ASSERT_EQ(f.bonuses->LiveCount(), 1u);
    const BonusView* pickup = f.scene.FindObjectOfType<BonusView>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_FLOAT_EQ(pickup->GetTransform().Position().x, at.x);
    EXPECT_EQ(f.boxes->BoxesBroken(), 1);
    f.Frame();

    // A wave reset destroys its boxes outright: no callback of theirs runs, and no pickup may appear.
    BonusBoxView& removed = f.Box();
    f.scene.Destroy(removed.GetGameObject());
    f.Frames(2);
    EXPECT_EQ(f.bonuses->LiveCount(), 1u);
    EXPECT_EQ(f.boxes->BoxesBroken(), 1);
    // Both boxes count as spawned, but the destroyed one never counts as broken.
    EXPECT_EQ(f.boxes->BoxesSpawned(), 2);
}

TEST(BonusPickup, OnlyTheTurretTakesItAndALevelEndClearsItUngranted)
{
    BonusesFixture f;
    BreakLog log(*EventsBus::Instance());
    f.random.draws = {20}; // past gold's 14: the triple shot
    f.bonuses->SpawnBonus({0, 0, 0});
    BonusView* pickup = f.scene.FindObjectOfType<BonusView>();
    ASSERT_NE(pickup, nullptr);
    ASSERT_EQ(pickup->Settings()->bonusType, BonusType::TripleShot);

    // A zombie's bone (no player above it) leaves the pickup be.
    Platform::GameObject& zombie = f.scene.CreateObject("Zombie");
    Platform::GameObject& bone = f.scene.CreateObject("Bone", &zombie);
    auto& boneBox = bone.AddComponent<Platform::BoxCollider>(Platform::Vector2{1, 1});
    pickup->OnTriggerEnter(boneBox);
    EXPECT_EQ(log.tripleShots, 0);

    Platform::GameObject& player = f.scene.CreateObject("Player");
    // The Player sits on the parent and the touching collider on its child, so the pickup has to
    // look up the hierarchy from the collider.
    player.AddComponent<Player>();
    Platform::GameObject& turret = f.scene.CreateObject("Turret", &player);
    auto& turretBox = turret.AddComponent<Platform::BoxCollider>(Platform::Vector2{1, 1});
    pickup->OnTriggerEnter(turretBox);
    // No frame has run since the first touch, so this call still reaches the pickup object; it has
    // to remember that it was already taken.
    pickup->OnTriggerEnter(turretBox); // a second touch in the same step grants nothing more
    EXPECT_EQ(log.tripleShots, 1);
    EXPECT_EQ(f.bonuses->Collected(BonusType::TripleShot), 1);
    EXPECT_EQ(f.bonuses->LiveCount(), 0u);
    f.Frame();
    EXPECT_EQ(f.scene.FindObjectOfType<BonusView>(), nullptr);

    f.bonuses->SpawnBonus({0, 0, 0});
    ASSERT_EQ(f.bonuses->LiveCount(), 1u);
    // The level is started so that losing it ends a running level. That clears the waiting pickup,
    // and the triple-shot count stays at 1 because nothing is granted.
    f.level->StartLevel();
    f.level->LoseLevel();
    EXPECT_EQ(f.bonuses->LiveCount(), 0u);
    f.Frame();
    EXPECT_EQ(f.scene.FindObjectOfType<BonusView>(), nullptr);
    EXPECT_EQ(log.tripleShots, 1);
}

} // namespace
} // namespace Veltmoor::Testing
