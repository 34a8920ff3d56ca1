// The arena pieces with real physics: the edge activator's single launch, the ground's bounce rate, the
// bounce walls' two rules, the appear sound.
#include "EnemiesFixture.h"

#include "game/enemies/AppearZombieAudio.h"
#include "game/enemies/BounceWall.h"
#include "game/enemies/Ground.h"
#include "game/enemies/RagdollActivator.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "game/foundation/events/GameCameraShakeEvent.h"
#include "game/foundation/events/ZombieSoundEvent.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Veltmoor;
using namespace Veltmoor::Testing;

namespace
{
// Places arena pieces in a scene with zombies or a plain crate, steps the physics, and judges the
// result by the published events and the state of the bodies. Counter collects the bus events of
// one test, and ArenaTest gives it the clock before a shake can arrive. The fixture's helpers put
// each object on the layer its contacts depend on. Waits for something to happen carry a frame
// limit, so a piece that does not react ends in a failed expectation instead of a hang.
struct Counter
{
    int launches = 0;
    std::vector<float> shakes; // times of the ground's shakes
    std::vector<ZombieSizeType> shakeSizes;
    int sounds = 0;
    const Platform::Time* time = nullptr;
    void Launched() { ++launches; }
    void Shake(const GameCameraShakeEvent& e)
    {
        shakes.push_back(time->TimeSinceStart());
        shakeSizes.push_back(e.ZombieSizeType());
    }
    void Sound(const ZombieSoundEvent&) { ++sounds; }
};

struct ArenaTest : ::testing::Test, EnemiesFixture
{
    Counter counter;
    // Both connections are declared after counter, so they are destroyed before the object their
    // handlers write to.
    Platform::Connection shakes = EventsBus::Instance()->Subscribe<&Counter::Shake>(&counter);
    Platform::Connection sounds = EventsBus::Instance()->Subscribe<&Counter::Sound>(&counter);

    ArenaTest() { counter.time = &time; }

    // Adds the box first, because the piece's constructor takes a reference to it. As a trigger
    // the box reports bodies without stopping them, so zombies can walk through on their way in.
    template <typename T> T& Edge(Side side)
    {
        Platform::GameObject& go = scene.CreateObject("Edge");
        go.SetLayer(EdgesLayer);
        auto& box = go.AddComponent<Platform::BoxCollider>();
        box.SetTrigger(true);
        return go.AddComponent<T>(side, box);
    }
    Ground& MakeGround(std::string dust = {})
    {
        Platform::GameObject& go = scene.CreateObject("Ground");
        Platform::GameObject& boxObject = scene.CreateObject("GroundBox", &go);
        boxObject.SetLayer(ArenaLayer);
        auto& box = boxObject.AddComponent<Platform::BoxCollider>();
        return go.AddComponent<Ground>(box, std::move(dust));
    }
    BounceWall& MakeWall(Side side)
    {
        Platform::GameObject& go = scene.CreateObject("Wall");
        go.SetLayer(WallsLayer);
        auto& box = go.AddComponent<Platform::BoxCollider>();
        return go.AddComponent<BounceWall>(side, box, Platform::Vector3{0.0f, 10.0f, 0.0f});
    }
    /// A falling zombie on the in-play layer, its pelvis at `at`.
    Zombie& Falling(Platform::Vector2 at)
    {
        // Skips the walk: the zombie starts as a ragdoll, and the in-play layer is set by hand,
        // which a walking zombie gets only after its zone has left the activator.
        Zombie& z = MakeZombie(at);
        z.Initialize(ZombieState::Ragdoll, 10);
        z.GetRagdoll().ActivateRagdoll();
        z.GetRagdoll().ChangeMask(InPlayLayer);
        return z;
    }
};
} // namespace

TEST_F(ArenaTest, EdgePiecesStandJustOutsideTheirSideOverTheWholeHeight)
{
    RagdollActivator& left = Edge<RagdollActivator>(Side::Left);
    AppearZombieAudio& right = Edge<AppearZombieAudio>(Side::Right);
    const Platform::Bounds l = left.GetComponent<Platform::BoxCollider>()->GetBounds();
    const Platform::Bounds r = right.GetComponent<Platform::BoxCollider>()->GetBounds();
    // The screen is 10.8 wide and 19.2 high around the origin, so the inner faces lie at -5.4 and
    // 5.4, and a box 19.2 high centred on 0 reaches from -9.6 to 9.6.
    EXPECT_FLOAT_EQ(l.Max().x, -5.4f);
    EXPECT_FLOAT_EQ(r.Min().x, 5.4f);
    EXPECT_FLOAT_EQ(l.Size().y, 19.2f);
    EXPECT_FLOAT_EQ(r.center.y, 0.0f);
    EXPECT_FLOAT_EQ(left.PushForce().x, 3.0f);
    EXPECT_FLOAT_EQ(Edge<RagdollActivator>(Side::Right).PushForce().x, -3.0f) << "both throw into the screen";
}

TEST_F(ArenaTest, AWalkingZombieIsLaunchedOnceAndTakesTheLayerWhenItsZoneLeaves)
{
    RagdollActivator& activator = Edge<RagdollActivator>(Side::Left);
    world.SetGravity({0.0f, 0.0f}); // the throw alone carries it through the activator
    Zombie& zombie = MakeZombie({-8.0f, 0.0f});
    zombie.Initialize(ZombieState::Move, 10);
    auto launched = zombie.GetRagdoll().OnRagdollActivated.Connect<&Counter::Launched>(&counter);
    Ragdoll& ragdoll = zombie.GetRagdoll();

    int frames = 0;
    while (counter.launches == 0 && frames++ < 300)
        Frame();
    ASSERT_EQ(counter.launches, 1) << "walked into the activator";
    EXPECT_EQ(zombie.ZombieState(), ZombieState::Ragdoll);
    EXPECT_EQ(activator.ZonesInside(), 1u);
    for (Platform::Rigidbody* body : ragdoll.Rigidbodies())
    {
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_GT(body->Velocity().x, 2.5f) << "thrown into the screen";
        EXPECT_EQ(body->GetGameObject().Layer(), WalkingLayer) << "still passing the side walls";
    }

    frames = 0;
    while (activator.ZonesInside() != 0 && frames++ < 120)
        Frame();
    ASSERT_EQ(activator.ZonesInside(), 0u);
    Frame();
    for (Platform::Rigidbody* body : ragdoll.Rigidbodies())
        EXPECT_EQ(body->GetGameObject().Layer(), InPlayLayer);
    EXPECT_EQ(scene.Find("RagdollZone"), nullptr) << "the zone is gone";

    // Thrown back out through the activator, it is not launched again.
    for (Platform::Rigidbody* body : ragdoll.Rigidbodies())
        body->SetVelocity({-6.0f, 0.0f});
    Frames(90);
    // The activator lies outward from -5.4, so a centre beyond -7 has been back into it. The count
    // of 1 then means a second launch was refused, not that the zombie never returned.
    EXPECT_LT(ragdoll.Center()->Position().x, -7.0f);
    EXPECT_EQ(counter.launches, 1);
}

TEST_F(ArenaTest, AZombieDestroyedInsideTheActivatorIsForgottenWhenTheNextEnters)
{
    RagdollActivator& activator = Edge<RagdollActivator>(Side::Left);
    world.SetGravity({0.0f, 0.0f});
    // Each round leaves a destroyed zombie that never reported an exit. If its zone were kept, the
    // second round would count 2 and the third 3 instead of 1.
    for (int round = 0; round < 3; ++round)
    {
        Zombie& zombie = MakeZombie({-8.0f, 0.0f});
        zombie.Initialize(ZombieState::Move, 10);
        int frames = 0;
        while (zombie.ZombieState() != ZombieState::Ragdoll && frames++ < 300)
            Frame();
        ASSERT_EQ(zombie.ZombieState(), ZombieState::Ragdoll) << "round " << round;
        EXPECT_EQ(activator.ZonesInside(), 1u) << "only the zombie inside now, round " << round;
        zombie.TryDestroy(); // killed while its zone is still inside: no exit comes
        Frame();
    }
}

TEST_F(ArenaTest, TheGroundBouncesAnObjectAtMostOncePerRepeatedHitTime)
{
    Ground& ground = MakeGround();
    Zombie& zombie = Falling({0.0f, -7.0f});
    Frames(180);
    // Two shakes are the least that give an interval to measure; with fewer the loop below would
    // check nothing.
    ASSERT_GE(counter.shakes.size(), 2u) << "it lands, flies up and lands again";
    EXPECT_EQ(counter.shakeSizes[0], ZombieSizeType::Size2);
    EXPECT_TRUE(zombie.GetRagdoll().FirstHitFromFloor());
    // With a repeated hit time of 0.5 s, shakes at 1.0 and 1.5 s would pass and shakes at 1.0 and
    // 1.4 s would fail. The 0.0001 s of slack covers rounding in the float times.
    for (std::size_t i = 1; i < counter.shakes.size(); ++i)
        EXPECT_GE(counter.shakes[i] - counter.shakes[i - 1], arena.RepeatedHitTime() - 1e-4f);
    (void)ground;
}

TEST_F(ArenaTest, TheGroundReplaysItsDustWhereABodyLandsWithoutBuildingObjects)
{
    // The puff starts silent: it does not play on awake, does not loop and is stopped at once.
    // Otherwise playing() could find live puffs before any landing.
    scene.RegisterTemplate("Puff",
                           [](Platform::GameObject& root)
                           {
                               auto& particles = root.AddComponent<Platform::ParticleSystem>();
                               particles.playOnAwake = false;
                               particles.looping = false;
                               particles.Stop(true);
                           });
    Ground& ground = MakeGround("Puff");
    Falling({1.5f, -7.0f});
    Frame(); // the ground's Start builds its puffs
    // Taken after the puffs are built and with the zombie already in the scene, so any later
    // growth would come from the landings.
    const std::size_t objects = scene.ObjectCount();
    // Looks only at the ground's direct children that carry a particle system. The collider's
    // object is a child too, but it has none and is passed over.
    auto playing = [&]
    {
        std::vector<Platform::ParticleSystem*> alive;
        for (Platform::Transform* child : ground.GetTransform().Children())
            if (auto* puff = child->GetGameObject().GetComponent<Platform::ParticleSystem>();
                puff && puff->IsAlive())
                alive.push_back(puff);
        return alive;
    };
    EXPECT_TRUE(playing().empty());

    while (counter.shakes.empty() && scene.GetTime().FrameCount() < 120)
        Frame();
    ASSERT_EQ(counter.shakes.size(), 1u);
    ASSERT_EQ(playing().size(), 1u);
    EXPECT_NEAR(playing()[0]->GetTransform().Position().x, 1.5f, 1.0f) << "played at the contact point";
    Frames(240); // more landings
    EXPECT_GE(counter.shakes.size(), 2u);
    EXPECT_EQ(scene.ObjectCount(), objects);
}

TEST_F(ArenaTest, TheGroundForgetsADestroyedObjectOnTheNextFrame)
{
    Ground& ground = MakeGround();
    Zombie& zombie = Falling({0.0f, -7.6f});
    int frames = 0;
    while (ground.RecentHits() == 0 && frames++ < 120)
        Frame();
    ASSERT_EQ(ground.RecentHits(), 1u);
    zombie.TryDestroy();
    Frame();
    Frame();
    EXPECT_EQ(ground.RecentHits(), 0u);
}

TEST_F(ArenaTest, ALanderWithoutAPushableRootDoesNothing)
{
    MakeGround();
    Platform::GameObject& crate = scene.CreateObject("Crate");
    // The crate shares the zombies' in-play layer and falls with a real body and box, so it does
    // meet the ground; what it lacks is a root the ground can push.
    crate.SetTag("Dead Zone");
    crate.SetLayer(InPlayLayer);
    crate.GetTransform().SetPosition({0.0f, -7.0f, 0.0f});
    crate.AddComponent<Platform::Rigidbody>();
    crate.AddComponent<Platform::BoxCollider>(Platform::Vector2{0.4f, 0.4f});
    Frames(90);
    EXPECT_TRUE(counter.shakes.empty());
}

TEST_F(ArenaTest, BounceWallRules)
{
    BounceWall& wall = MakeWall(Side::Left);
    // The screen's lower edge is -9.6 and the configured distance 1.5, so the border between the
    // two rules is y = -8.1. The cases stand on either side of it: -9 below, 2 and -3 above.
    EXPECT_FLOAT_EQ(wall.DistanceToGroundY(), -9.6f + 1.5f);
    world.SetGravity({0.0f, 0.0f});
    struct Case
    {
        const char* name;
        float y;
        bool touchedGround;
        // Compared only when touchedGround is set; the last case checks just an upper limit on x.
        Platform::Vector2 velocity; // of every body right after the contact
    };
    // MiddleRandom: floor range 8..10 gives 9; wall ranges give 2.5 sideways and 1.5 up or down.
    const Case cases[] = {
        {"below distanceToGroundY it bounces like the floor, away from the wall", -9.0f, true, {1.0f, 9.0f}},
        {"above it, on the wall's upper half, a wall bounce down", 2.0f, true, {2.5f, -1.5f}},
        {"above it, on the wall's lower half, a wall bounce up", -3.0f, true, {2.5f, 1.5f}},
        {"before the first floor touch there is no push", 2.0f, false, {0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Zombie& zombie = Falling({-4.8f, c.y});
        // Marks the floor as already touched without dropping the zombie onto one. The wall pushes
        // only a zombie that carries this mark.
        if (c.touchedGround) zombie.GetRagdoll().ChangeFirstHit();
        for (Platform::Rigidbody* body : zombie.Rigidbodies())
            body->SetVelocity({-4.0f, 0.0f});
        Platform::Rigidbody& pelvis = *zombie.GetRagdoll().Center();
        int frames = 0;
        bool pushed = false;
        while (frames++ < 30 && !pushed)
        {
            Frame();
            // With no gravity, untouched bodies stay at -4, so anything above -3.9 means contact.
            // Stopping on that very frame reads the velocity before later frames can change it.
            pushed = pelvis.Velocity().x > -3.9f;
        }
        ASSERT_TRUE(pushed) << "reached the wall";
        if (c.touchedGround)
        {
            EXPECT_NEAR(pelvis.Velocity().x, c.velocity.x, 1e-3f);
            EXPECT_NEAR(pelvis.Velocity().y, c.velocity.y, 1e-3f);
        }
        else
            EXPECT_LT(pelvis.Velocity().x, 0.5f) << "only stopped by the wall, not thrown back";
        zombie.TryDestroy();
        Frame();
    }
}

TEST_F(ArenaTest, EachZombieSoundsOnceAtTheEdge)
{
    Platform::ClipLibrary clips{Platform::AudioFormat{}};
    // Bind refuses a name the library does not hold, so ground_hit has to be added too, although
    // no ground is built here.
    clips.Add("ground_hit", Platform::SoundRecipe{});
    clips.Add("appear", Platform::SoundRecipe{});
    arena = ArenaSettings::Read(SettingsReader::FromText(R"({
        "ragdollActivator": {"layerMaskIndex": 12, "pushForce": {"x": 3, "y": 6}, "width": 1},
        "ground": {"screenPercentForGround": 0.2, "repeatedHitTime": 0.5, "hitClips": [{"name": "ground_hit"}]},
        "bounceWall": {"minDistanceToGround": 1.5},
        "appearZombieAudio": {"appearZombieClips": [{"name": "appear"}]}})",
                                                         "ArenaSettings.json"));
    arena.Bind(clips);
    Edge<AppearZombieAudio>(Side::Left);
    world.SetGravity({0.0f, 0.0f});
    Zombie& zombie = MakeZombie({-6.5f, 0.0f});
    zombie.Initialize(ZombieState::Move, 10);
    Frames(60);
    EXPECT_EQ(counter.sounds, 1);
    EXPECT_EQ(scene.Find("AppearZombieTrigger"), nullptr);
    zombie.GetTransform().SetPosition({-6.5f, 0.0f, 0.0f}); // back out and in again
    Frames(60);
    EXPECT_EQ(counter.sounds, 1);
}

TEST(ArenaSettingsTest, AnUnknownSoundIsRefusedByName)
{
    // Reading accepts a name no library knows; only Bind, which is given the library, can find it
    // missing. That is why the read stands outside the try.
    ArenaSettings settings = ArenaSettings::Read(SettingsReader::FromText(R"({
        "ragdollActivator": {"layerMaskIndex": 12, "pushForce": {"x": 3, "y": 6}, "width": 1},
        "ground": {"screenPercentForGround": 0.2, "repeatedHitTime": 0.5, "hitClips": [{"name": "thud"}]},
        "bounceWall": {"minDistanceToGround": 1.5},
        "appearZombieAudio": {"appearZombieClips": [{"name": "thud"}]}})",
                                                                          "ArenaSettings.json"));
    Platform::ClipLibrary clips{Platform::AudioFormat{}};
    try
    {
        settings.Bind(clips);
        FAIL() << "bound a sound that does not exist";
    }
    catch (const ConfigurationError& e)
    {
        EXPECT_NE(std::string(e.what()).find("\"thud\""), std::string::npos) << e.what();
    }
}
