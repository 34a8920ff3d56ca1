// The companion turret: where it comes in and rides, its saved ownership, its death, and the take-over
// when a lethal body reaches the player while it exists.
#include "game/foundation/events/InvulnerabilityEvent.h"
#include "game/foundation/events/SecondTurretBonusEvent.h"
#include "game/player/SecondTurret.h"
#include "game/player/SecondTurretHolder.h"
#include "game/player/SecondTurretSettings.h"
#include "game/player/SimpleInvulnerability.h"
#include "tests/game/player/ShootingFixture.h"

#include <gtest/gtest.h>

namespace Veltmoor::Testing
{
namespace
{

// Holds one companion setup. The tests use plain TEST and build this struct themselves, so each
// gets its own world, and the first test can build one per player position. A typical run is Open,
// then Bonus to win the companion, then Touch to kill something.
struct CompanionFixture : ShootingFixture
{
    // The distance of 1.5 is the number the first test's expected positions rest on, and the 0.3 s
    // flicker is what the second test waits out.
    SecondTurretSettings companionSettings = []
    {
        SecondTurretSettings s;
        s.saveLoadSettings = SaveLoadSettings("SecondTurret");
        s.minDistanceToTarget = 1.5f;
        s.moveSpeed = 0.05f;
        s.flickRate = 0.1f;
        s.flickDuration = 0.3f;
        s.shellsPerSecond = 2;
        return s;
    }();
    // Refers to the template by name. The constructor body registers that name, so nothing may be
    // made through this factory before then.
    Platform::Factory<SecondTurret> companions{scene, "TestCompanion", {}};
    std::unique_ptr<SecondTurretHolder> holder;
    std::vector<std::size_t> invulnerabilitySteps;
    Platform::Connection steps;

    CompanionFixture()
    {
        injector.Lend(companionSettings);
        scene.RegisterTemplate("TestCompanion",
                               [](Platform::GameObject& root) { root.AddComponent<SecondTurret>(); });
        steps = EventsBus::Instance()->Subscribe<&CompanionFixture::Steps>(this);
    }
    // Runs while the level, upgrades and shooting services of the base fixture still exist,
    // because base members go after this body. The holder was given references to them.
    ~CompanionFixture()
    {
        if (holder) holder->Dispose();
    }
    // Keeps the step count of each event, so a test can check both how many events came and how
    // long each strategy was.
    void Steps(const InvulnerabilityEvent& e)
    {
        invulnerabilitySteps.push_back(e.InvulnerabilityStrategy().size());
    }

    /// The player at `x` and a holder over the fixture's save folder, initialised as the container would.
    void Open(float x = 0.0f)
    {
        // Made once. A second Open keeps the same player, level and save folder and replaces just
        // the holder, which is how the tests imitate reopening the app.
        if (!player)
        {
            MakeShootingPlayer();
            StartLevel();
        }
        player->GetTransform().SetPosition({x, GroundY, 0.0f});
        // The assignment below builds the new holder before it deletes the old one, so without
        // this the old one would still be in service while its successor starts.
        if (holder) holder->Dispose();
        holder =
            std::make_unique<SecondTurretHolder>(companionSettings, *level, *upgrades, tracker, temp.Folder(),
                                                 *shooting, *player, *shootingCreator, companions, scene);
        holder->Initialize();
    }
    void Bonus() { EventsBus::Instance()->Notify(SecondTurretBonusEvent{}); }
    // Calls the trigger handler directly instead of waiting for physics, so the outcome can be
    // checked at once, with no frame in between.
    void Touch(GraphicHolder& graphic)
    {
        Platform::GameObject& body = scene.CreateObject("Zombie Part");
        body.SetTag("Dead Zone");
        graphic.OnTriggerEnter(body.AddComponent<Platform::BoxCollider>(Platform::Vector2{1, 1}));
    }
};

TEST(SecondTurret, ComesInOnTheSideNearerTheMiddleAndKeepsItsDistance)
{
    // Zero counts as the right-hand side: the companion is expected at 0.5, -1.5 and -0.5 for
    // players at 2, 0 and -2.
    for (const float x : {2.0f, 0.0f, -2.0f})
    {
        CompanionFixture f;
        f.Open(x);
        f.Bonus();
        SecondTurret* companion = f.holder->SecondTurret();
        ASSERT_NE(companion, nullptr);
        const float expected = x >= 0 ? x - 1.5f : x + 1.5f;
        EXPECT_FLOAT_EQ(companion->GetTransform().Position().x, expected) << "player at " << x;
        // The position was already right before a frame ran; these frames show that following a
        // still player does not make it drift.
        f.Frames(30);
        EXPECT_NEAR(companion->GetTransform().Position().x, expected, 1e-3f) << "player at " << x;
        EXPECT_FLOAT_EQ(companion->GetTransform().Position().y, f.GroundY);
        EXPECT_FALSE(companion->Turret()->GetComponent<ShootSystem>()->Enabled()) << "its own gun stays off";
    }
}

TEST(SecondTurret, IsOwnedOnceComesBackOnReopeningAndNotAfterItDied)
{
    CompanionFixture f;
    f.Open();
    f.Bonus();
    SecondTurret* first = f.holder->SecondTurret();
    f.Bonus();
    EXPECT_EQ(f.holder->SecondTurret(), first) << "a second bonus changes nothing";

    // Destroys the object without a lethal touch, so the saved ownership stays and the next Open
    // brings a companion back with no bonus.
    f.scene.Destroy(first->GetGameObject()); // the app closes
    f.Frame();
    f.Open();
    ASSERT_NE(f.holder->SecondTurret(), nullptr);

    SecondTurret& again = *f.holder->SecondTurret();
    // A handle is needed because the holder forgets the companion at the touch, while its object
    // lives on through the flicker.
    const Platform::Handle<SecondTurret> dying(again);
    f.Touch(again.Turret()->GraphicHolder());
    EXPECT_EQ(f.holder->SecondTurret(), nullptr);
    EXPECT_TRUE(dying->IsDying());
    // Thirty frames are 0.5 s, longer than the 0.3 s flicker.
    f.Frames(30);
    EXPECT_FALSE(dying) << "flickered, exploded and gone";
    f.Open();
    EXPECT_EQ(f.holder->SecondTurret(), nullptr);
}

TEST(SecondTurret, TakesThePlayersPlaceAndItsTurretOutlivesTheCompanionsObject)
{
    CompanionFixture f;
    f.Open(1.0f);
    f.Bonus();
    SecondTurret& companion = *f.holder->SecondTurret();
    // Companion and turret get separate handles because their lives part here: one object is
    // destroyed and the other moves to the player.
    const Platform::Handle<SecondTurret> companionHandle(companion);
    const Platform::Handle<Turret> taken(*companion.Turret());
    f.Touch(*f.player->GraphicHolder());
    EXPECT_EQ(f.player->State(), Player::PlayerState::Alive);
    EXPECT_EQ(f.player->TurretHolder()->CurrentTurret(), taken.Get());
    EXPECT_EQ(f.invulnerabilitySteps, std::vector<std::size_t>{1});
    EXPECT_EQ(f.holder->SecondTurret(), nullptr);
    f.Frame();
    ASSERT_TRUE(taken) << "the new current turret must not go with the companion's object";
    EXPECT_FALSE(companionHandle);
    EXPECT_EQ(&taken->GetTransform().Parent()->GetGameObject(), &f.player->GetGameObject());
    EXPECT_TRUE(taken->GetComponent<ShootSystem>()->Enabled());

    // No companion left: the next lethal contact kills.
    f.player->Hit();
    EXPECT_EQ(f.player->State(), Player::PlayerState::Dead);
}

} // namespace
} // namespace Veltmoor::Testing
