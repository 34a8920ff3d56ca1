// The blizzard: its clock, the zone it lays over the screen, and the bodies it stops and lets go.
#include "game/bonuses/Blizzard.h"
#include "game/bonuses/BlizzardSettings.h"
#include "game/bonuses/BlizzardView.h"
#include "game/enemies/IFreezable.h"
#include "game/enemies/IRagdoll.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/events/BlizzardBonusEvent.h"
#include "tests/game/bonuses/BonusesFixture.h"

#include <gtest/gtest.h>

namespace Veltmoor::Testing
{
namespace
{

// A one-body ragdoll.
class Body final : public Platform::Component, public IFreezable, public IRagdoll
{
public:
    // The ragdoll state is fixed at construction, so a test picks a fallen or a walking body once.
    // The rigidbody is only pointed to; it belongs to the game object.
    Body(Platform::Rigidbody& body, ::Veltmoor::RagdollState ragdollState)
        : bodies{&body}, state(ragdollState)
    {
    }
    const std::vector<Platform::Rigidbody*>& Rigidbodies() const override { return bodies; }
    ::Veltmoor::RagdollState RagdollState() const override { return state; }

private:
    std::vector<Platform::Rigidbody*> bodies;
    ::Veltmoor::RagdollState state;
};

// Puts a blizzard and its view into the scene of the base fixture. Events start the blizzard, Run
// moves its clock, and the tests report contacts by calling OnTriggerEnter themselves.
struct BlizzardFixture : BonusesFixture
{
    // The two sizes are half extents: 5 gives the zone its width of 10, and 10 gives the screen
    // its height of 20.
    GameCameraData camera{nullptr, 5.0f, 10.0f};
    // Must stay declared before the blizzard, which takes it in its constructor, because members
    // are initialised in declaration order.
    BlizzardSettings settings = []
    {
        BlizzardSettings s;
        s.freezeTime = 2.0f;
        s.percentFromFloor = 20;
        return s;
    }();
    Blizzard blizzard{settings, *level, scene};
    BlizzardView* view = nullptr;
    Platform::BoxCollider* zone = nullptr;
    int fallers = 0;

    BlizzardFixture()
    {
        Platform::GameObject& go = scene.CreateObject("Blizzard");
        zone = &go.AddComponent<Platform::BoxCollider>(Platform::Vector2{1, 1});
        zone->SetTrigger(true);
        view = &go.AddComponent<BlizzardView>(*zone);
        view->Construct(blizzard, camera);
    }
    // Disposes while the view, the scene and the level still exist, since a destructor's body runs
    // before the members and the base are destroyed.
    ~BlizzardFixture() { blizzard.Dispose(); }

    /// A dynamic body at `at` moving at `velocity`, and the collider the zone would see.
    std::pair<Platform::Rigidbody*, Platform::Collider*> Faller(Platform::Vector2 velocity,
                                                                RagdollState state = RagdollState::Ragdoll)
    {
        Platform::GameObject& root = scene.CreateObject("Faller");
        // Far beside the zone and apart, so only the calls the test makes reach the zone.
        root.GetTransform().SetPosition({50.0f + 5.0f * static_cast<float>(fallers++), 3, 0});
        auto& body = root.AddComponent<Platform::Rigidbody>();
        auto& box = root.AddComponent<Platform::BoxCollider>(Platform::Vector2{0.5f, 0.5f});
        root.AddComponent<Body>(body, state);
        Frame();
        // Set after the frame, so that gravity has not altered the speed when a test hands the
        // body to the zone. The last test expects exactly (2, -3) back.
        body.SetVelocity(velocity);
        return {&body, &box};
    }
    void Run(float seconds)
    {
        // The small margin absorbs rounding in the repeated sum of Dt, which could otherwise add a
        // frame too many.
        for (float t = 0; t < seconds - 1e-4f; t += Dt)
        {
            Frame();
            blizzard.Tick();
        }
    }
};

TEST(Blizzard, ItsZoneCoversTheScreenAboveTheFloorStripAndIsOnOnlyWhileItBlows)
{
    BlizzardFixture f;
    // 20 % of a 20-unit screen is left out at the bottom: 16 units tall, centred 2 units above the middle.
    EXPECT_EQ(f.zone->Size(), (Platform::Vector2{10.0f, 16.0f}));
    // The view sits at the top edge, y = 10, and the zone hangs 8 below it. Its centre is
    // therefore at y = 2 and it spans -6 to 10, leaving out the 4-unit strip from -10 to -6.
    EXPECT_FLOAT_EQ(f.view->GetTransform().Position().y, 10.0f);
    EXPECT_FLOAT_EQ(f.zone->Center().y, -8.0f);
    EXPECT_FALSE(f.view->ZoneEnabled());
    EventsBus::Instance()->Notify(BlizzardBonusEvent{});
    EXPECT_TRUE(f.view->ZoneEnabled());
}

TEST(Blizzard, ARepeatedEventRunsOnAndALevelEndKeepsTheTimeAlreadyRun)
{
    BlizzardFixture f;
    f.level->StartLevel();
    EventsBus::Instance()->Notify(BlizzardBonusEvent{});
    // The two runs add up to 2.1 s, past the freeze time of 2 s. Had the second event restarted
    // the clock, only 0.6 s would have passed and the blizzard would still be active.
    f.Run(1.5f);
    EventsBus::Instance()->Notify(BlizzardBonusEvent{});
    f.Run(0.6f);
    EXPECT_FALSE(f.blizzard.IsActive()) << "2 s from the first event";

    EventsBus::Instance()->Notify(BlizzardBonusEvent{});
    f.Run(1.5f);
    // Losing the level stops the blizzard at 1.5 s but does not reset its clock. The next event
    // goes on from there, and 1.5 + 0.6 again passes 2 s.
    f.level->LoseLevel();
    EXPECT_FALSE(f.blizzard.IsActive());
    EXPECT_FALSE(f.view->ZoneEnabled());
    EventsBus::Instance()->Notify(BlizzardBonusEvent{});
    f.Run(0.6f);
    EXPECT_FALSE(f.blizzard.IsActive()) << "the next one started 1.5 s in";
}

TEST(Blizzard, StopsFallenBodiesAndLetsThemGoWithTheirSpeedOrANudgeFromRest)
{
    BlizzardFixture f;
    EventsBus::Instance()->Notify(BlizzardBonusEvent{});
    auto [moving, movingBox] = f.Faller({2.0f, -3.0f});
    f.view->OnTriggerEnter(*movingBox);
    auto [resting, restingBox] = f.Faller({0.0f, 0.0f});
    f.view->OnTriggerEnter(*restingBox);
    auto [walking, walkingBox] = f.Faller({1.0f, 0.0f}, RagdollState::Move);
    f.view->OnTriggerEnter(*walkingBox);
    EXPECT_EQ(f.view->FrozenCount(), 2u) << "a zombie still walking in is not frozen";
    // This run and the later 0.2 s stay below the 2 s freeze time, so the bodies are let go by the
    // explicit End and not by the clock.
    f.Run(0.5f);
    EXPECT_EQ(moving->Velocity(), (Platform::Vector2{0, 0}));
    EXPECT_FALSE(moving->UseGravity());
    const float heldAt = moving->Position().y;

    // A body destroyed while frozen is dropped from the list.
    auto [doomed, doomedBox] = f.Faller({0.0f, -1.0f});
    f.view->OnTriggerEnter(*doomedBox);
    // The view still lists this body when it is destroyed, so it must notice the loss before using
    // it again. The count falls from three back to two.
    f.scene.Destroy(doomed->GetGameObject());
    f.Run(0.2f);
    EXPECT_EQ(f.view->FrozenCount(), 2u);
    EXPECT_NEAR(moving->Position().y, heldAt, 1e-3f);

    f.blizzard.End();
    EXPECT_EQ(f.view->FrozenCount(), 0u);
    EXPECT_TRUE(moving->UseGravity());
    EXPECT_EQ(moving->Velocity(), (Platform::Vector2{2.0f, -3.0f}));
    // A body frozen at zero speed has no motion to get back, so it receives (1, 1) instead, while
    // the moving one gets its stored velocity.
    EXPECT_EQ(resting->Velocity(), (Platform::Vector2{1.0f, 1.0f}));
}

} // namespace
} // namespace Veltmoor::Testing
