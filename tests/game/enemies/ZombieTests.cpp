// The zombie's health rule, its hit flash and cool-down, its start rotation, walking and launch.
#include "EnemiesFixture.h"

#include "game/foundation/events/PlaySoundEvent.h"
#include "platform/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Veltmoor;
using namespace Veltmoor::Testing;

namespace
{
// Drives zombies through hits, rotation, walking and launch, and checks the events they raise and
// the state they are left in. A Listener keeps the arguments of those events, and the fixture
// connects one to its own zombie for as long as the test runs. Tests usually call Initialize to
// set state and health, act on the zombie, advance time with Frames, then read the listener or the
// zombie. Tests that run a table of cases build a fresh zombie for each row, so one row's death or
// rotation cannot affect the next.
struct Listener
{
    // What each hit really took, not what it asked for: a hit of 10 on 4 health is stored as 4.
    std::vector<int> damages;
    std::vector<int> healths;
    int deaths = 0;
    int destroyed = 0;
    void Damage(int d) { damages.push_back(d); }
    // Keeps the current health only; the event's second argument is dropped.
    void Health(int current, int) { healths.push_back(current); }
    void Dead(Zombie&) { ++deaths; }
    void Destroyed(BaseEnemy&) { ++destroyed; }
};

struct SoundLog
{
    // Pointers rather than names, so a test can check that the very clip it registered was played.
    std::vector<const Platform::AudioClip*> clips;
    void Heard(const PlaySoundEvent& e) { clips.push_back(e.AudioClip()); }
};

// Members are destroyed in reverse order, so the connections end before the listener they point to
// goes.
struct ZombieTest : ::testing::Test, EnemiesFixture
{
    // The EnemiesFixture base is built before this member, so MakeZombie can already be called
    // here.
    Zombie& zombie = MakeZombie();
    Listener listener;
    Platform::Connection connections[4] = {
        zombie.OnDamageGot.Connect<&Listener::Damage>(&listener),
        zombie.OnHealthChanged.Connect<&Listener::Health>(&listener),
        zombie.OnZombieDead.Connect<&Listener::Dead>(&listener),
        zombie.OnDestroyed.Connect<&Listener::Destroyed>(&listener),
    };

    // Looks at the centre body's renderer only. The comparison is exact, so it holds just while
    // the flash colour itself is set.
    bool Flashing() const
    {
        return zombie.GetRagdoll()
                   .Center()
                   ->GetGameObject()
                   .GetComponent<Platform::SpriteRenderer>()
                   ->material.emission == typeData.Settings().EffectColor();
    }
};
} // namespace

TEST_F(ZombieTest, HitRule)
{
    struct Case
    {
        const char* name;
        int health;
        HitType type;
        int damage;
        int taken;
        // Healths expected after the hit. It stays empty for a lethal hit, which reports its
        // damage and the death but no new health.
        std::vector<int> healthChanges;
        bool dies;
    };
    const Case cases[] = {
        {"more than is left takes what is left", 4, HitType::Normal, 10, 4, {}, true},
        {"a one-shot takes everything whatever its damage", 9, HitType::OneShot, 0, 9, {}, true},
        {"leaving 1 reports the new health", 5, HitType::Normal, 4, 4, {1}, false},
        {"exactly what is left destroys", 3, HitType::Normal, 3, 3, {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Zombie& z = MakeZombie();
        Listener l;
        // The connections are kept in locals because a connection that is destroyed ends its
        // subscription.
        auto d = z.OnDamageGot.Connect<&Listener::Damage>(&l);
        auto h = z.OnHealthChanged.Connect<&Listener::Health>(&l);
        auto dead = z.OnZombieDead.Connect<&Listener::Dead>(&l);
        z.Initialize(ZombieState::Ragdoll, c.health);
        // Initialize itself reports the starting health; without this clear, each list would begin
        // with it.
        l.healths.clear();
        z.Hit(c.type, c.damage);
        EXPECT_EQ(l.damages, std::vector<int>{c.taken});
        EXPECT_EQ(l.healths, c.healthChanges);
        EXPECT_EQ(l.deaths, c.dies ? 1 : 0);
        // No frame has run yet, so the object has to be marked for destruction inside Hit.
        EXPECT_EQ(z.GetGameObject().IsDestroying(), c.dies);
    }
}

TEST_F(ZombieTest, HitsAfterDeathInTheSameStepAreIgnoredAndDestroyRunsOnce)
{
    zombie.Initialize(ZombieState::Ragdoll, 5);
    zombie.Hit(HitType::Normal, 5);
    // Two more shells of the same physics step land on the dead zombie before its object goes.
    zombie.Hit(HitType::Normal, 3);
    zombie.Hit(HitType::OneShot, 0);
    // Destruction has already been asked for by the lethal hit, so this call must not raise
    // OnDestroyed a second time.
    zombie.TryDestroy();
    EXPECT_EQ(listener.damages, std::vector<int>{5});
    EXPECT_EQ(listener.deaths, 1);
    EXPECT_EQ(listener.destroyed, 1);
    EXPECT_EQ(zombie.Health(), 0);
}

TEST_F(ZombieTest, TwoHitsInsideTheFlashAndItsCoolDownFlashOnce)
{
    zombie.Initialize(ZombieState::Ragdoll, 100);
    zombie.Hit(HitType::Normal, 10);
    EXPECT_TRUE(Flashing());
    EXPECT_FALSE(zombie.IsFlickAvailable());
    // effectTime 0.1 s: six frames of 1/60 s reach it, and the seventh frame's routine step unflashes.
    Frames(5);
    // Five frames are about 0.083 s, still short of the effect time.
    EXPECT_TRUE(Flashing());
    Frames(2);
    EXPECT_FALSE(Flashing()) << "the start emission is back after effectTime";
    // The flash is refused here but the damage is not: this hit brings health from 90 to 80, as
    // the health list below shows.
    zombie.Hit(HitType::Normal, 10);
    EXPECT_FALSE(Flashing()) << "no flash during the cool-down";
    // Twelve frames make 0.2 s; the thirteenth gives the waiting routine its step.
    Frames(13);
    EXPECT_TRUE(zombie.IsFlickAvailable()) << "delayBetweenEffects 0.2 s later flashes are allowed again";
    EXPECT_EQ(listener.healths, (std::vector<int>{100, 90, 80}));
    zombie.Hit(HitType::Normal, 10);
    EXPECT_TRUE(Flashing());
}

TEST_F(ZombieTest, UnflickRestoresEachRendererOwnStartColour)
{
    zombie.Initialize(ZombieState::Ragdoll, 100);
    zombie.Hit(HitType::Normal, 1);
    // One frame more than the seven a flash needs to end.
    Frames(8);
    auto* sprite = zombie.Pelvis().GetGameObject().GetComponent<Platform::SpriteRenderer>();
    EXPECT_EQ(sprite->material.emission, Platform::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_TRUE(sprite->material.emissionEnabled) << "the keyword stays on";
}

TEST_F(ZombieTest, DefaultRotationMirrorsOnTheRightHalf)
{
    // The middle of the field, x = 0, counts with the left half and gets -10.
    const struct
    {
        float x;
        float z;
    } cases[] = {{-3.0f, -10.0f}, {0.0f, -10.0f}, {2.0f, 10.0f}};
    for (const auto& c : cases)
    {
        Zombie& z = MakeZombie({c.x, 0.0f});
        z.ApplyDefaultRotation();
        EXPECT_FLOAT_EQ(z.GetTransform().EulerAngles().z, c.z) << "at x = " << c.x;
    }
}

TEST_F(ZombieTest, WalksToTheCentreLineWithoutOvershooting)
{
    Zombie& z = MakeZombie({-1.0f, 2.0f});
    z.Initialize(ZombieState::Move, 10);
    EXPECT_FALSE(z.IsAvailable());
    Frames(30); // 1.5 units/s for half a second: 0.75
    EXPECT_NEAR(z.GetTransform().Position().x, -0.25f, 1e-4f);
    // Another 60 frames would cover 1.5 units and end at 1.25, so only a stop at the centre gives
    // exactly 0.
    Frames(60);
    EXPECT_FLOAT_EQ(z.GetTransform().Position().x, 0.0f);
    EXPECT_FLOAT_EQ(z.GetTransform().Position().y, 2.0f);
}

TEST_F(ZombieTest, LaunchMakesATargetThatStopsWalkingJumpsAudiblyAndFalls)
{
    Platform::ClipLibrary clips{Platform::AudioFormat{}};
    const Platform::AudioClip& jump = clips.Add("jump", Platform::SoundRecipe{});
    typeData.MutableSettings().SetJumpClips({&jump});
    // Run again so that the zombie takes up the settings with the clip just added.
    zombie.InitializeSettings(typeData);
    SoundLog sounds;
    auto heard = EventsBus::Instance()->Subscribe<&SoundLog::Heard>(&sounds);
    zombie.Initialize(ZombieState::Move, 10);
    // Only the ragdoll is told, yet the zombie's own state must leave Move as well.
    zombie.GetRagdoll().ActivateRagdoll();
    EXPECT_EQ(sounds.clips, std::vector<const Platform::AudioClip*>{&jump});
    EXPECT_TRUE(zombie.IsAvailable());
    EXPECT_EQ(zombie.ZombieState(), ZombieState::Ragdoll);
    EXPECT_EQ(zombie.RagdollState(), RagdollState::Ragdoll);
    for (Platform::Rigidbody* body : zombie.Rigidbodies())
        EXPECT_FALSE(body->IsKinematic());
    // Read after the launch, so the drop is measured from where the pelvis starts to fall.
    const float y = zombie.Pelvis().Position().y;
    Frames(20);
    EXPECT_LT(zombie.Pelvis().Position().y, y - 0.3f);
}

TEST_F(ZombieTest, SplitLaunchesOnLayerTwelveWithTheGivenVelocity)
{
    // The push has three components, but the bodies move in a plane: just x and y reach their
    // velocity. No frame runs before the check, so gravity has not changed it.
    zombie.GetRagdoll().PushBySplit({-2.0f, 5.0f, 0.0f});
    EXPECT_EQ(zombie.RagdollState(), RagdollState::Ragdoll);
    for (Platform::Rigidbody* body : zombie.Rigidbodies())
    {
        EXPECT_EQ(body->GetGameObject().Layer(), Ragdoll::SplitLayer);
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_EQ(body->Velocity(), (Platform::Vector2{-2.0f, 5.0f}));
    }
    EXPECT_EQ(zombie.Pelvis().GetChild(0).GetGameObject().Layer(), MarkersLayer)
        << "markers keep their layer";
}
