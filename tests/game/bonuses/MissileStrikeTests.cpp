// The missile strike's clock over game time, and what a missile does to what it meets.
#include "game/bonuses/MissileStrike.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/Pool.h"
#include "game/foundation/events/MissileStrikeBonusEvent.h"
#include "game/player/MissileShell.h"
#include "tests/game/bonuses/BonusesFixture.h"

#include <gtest/gtest.h>

namespace Veltmoor::Testing
{
namespace
{

struct MissileFixture : BonusesFixture
{
    // Half the screen's width and height in world units: the sides are at -5 and 5, the bottom
    // edge at -9.
    GameCameraData camera{nullptr, 5.0f, 9.0f};
    MissileStrikeSettings settings;
    Pool* pool = nullptr;
    Platform::Factory<MissileShell> missiles{scene, "TestMissile", {}};
    std::unique_ptr<MissileStrike> strike;

    MissileFixture()
    {
        scene.RegisterTemplate(
            "TestMissile",
            [](Platform::GameObject& root)
            {
                auto& sprite = root.AddComponent<Platform::SpriteRenderer>();
                // The width gives the half width of 0.2 that the start position test counts on;
                // the collider below has the same size.
                sprite.size = {0.4f, 1.0f};
                auto& box = root.AddComponent<Platform::BoxCollider>(Platform::Vector2{0.4f, 1.0f});
                // A trigger, since the missile acts on what it meets through OnTriggerEnter.
                box.SetTrigger(true);
                root.AddComponent<MissileShell>().SetParts(box, sprite);
            });
        settings.shellSettings.Set("TestMissile", Platform::NoTexture, {}, 4.0f, nullptr);
        // 5 s at one missile a second makes five, the last due at the very moment the strike ends.
        settings.duration = 5.0f;
        settings.shootDuration = 1.0f;
        pool = &scene.CreateObject("Missiles").AddComponent<Pool>();
        strike = std::make_unique<MissileStrike>(settings, *level, *pool, missiles, camera, random, scene);
    }
    // Runs before the base fixture is torn down, while the level, scene and random source the
    // strike refers to still exist.
    ~MissileFixture() { strike->Dispose(); }

    // The default step of 0.25 s has an exact binary value, so four steps add up to exactly 1 s
    // and twenty to exactly 5 s. A step of 1/60 could drift and move a launch by a frame.
    void Step(int frames, float dt = 0.25f)
    {
        for (int i = 0; i < frames; ++i)
        {
            // The frame comes first, so that Tick works with the time that has just passed.
            Frame(dt);
            strike->Tick();
        }
    }
};

// The repeated event comes at 2 s, with 3 s left. Had it started the clock again, the strike would
// still be active after the next 12 steps and would go on past five missiles.
TEST(MissileStrike, LaunchesOnItsClockOnlyInPlayAndARepeatedEventDoesNotLengthenIt)
{
    MissileFixture f;
    f.level->StartLevel();
    EventsBus::Instance()->Notify(MissileStrikeBonusEvent{});
    f.Step(8); // 2 s: two missiles
    EXPECT_EQ(f.strike->Launched(), 2);
    EventsBus::Instance()->Notify(MissileStrikeBonusEvent{});
    f.Step(12); // to 5 s: both timers run out together, the fifth missile still goes
    EXPECT_EQ(f.strike->Launched(), 5);
    EXPECT_FALSE(f.strike->IsActive());
    // That is 24 units of travel, against a screen 18 units high, so even the fifth missile,
    // launched last, has time to leave.
    f.Step(24); // 6 s at 4 units a second: past the top edge
    EXPECT_EQ(f.strike->Launched(), 5);
    EXPECT_EQ(f.strike->LiveCount(), 0u) << "every missile left the screen and went back to the pool";
    EXPECT_GE(f.pool->PoolSize(), 1);

    // Out of play the clock stands still; a level end switches the strike off.
    EventsBus::Instance()->Notify(MissileStrikeBonusEvent{});
    // The strike was switched on while the level was in play, so it is the loss that has to stop
    // it: 2 s more would otherwise bring two launches.
    f.level->LoseLevel();
    f.Step(8);
    EXPECT_EQ(f.strike->Launched(), 5);
    EXPECT_FALSE(f.strike->IsActive());
}

TEST(MissileStrike, EachMissileStartsWhollyBelowTheScreenAndInsideItsSides)
{
    MissileFixture f;
    f.level->StartLevel();
    // An empty queue makes integer draws give their low end too.
    f.random.draws.clear();
    EventsBus::Instance()->Notify(MissileStrikeBonusEvent{});
    // Four steps make 1 s, enough for the first missile. It is launched in the last Tick, and no
    // frame runs before its position is read.
    f.Step(4);
    const MissileShell* missile = f.scene.FindObjectOfType<MissileShell>();
    ASSERT_NE(missile, nullptr);
    // The fixture's floats give the low end: x = half width - screen half width.
    const Platform::Vector3 p = missile->GetTransform().Position();
    // That is -4.8: the missile's left side just touches the screen's left edge.
    EXPECT_FLOAT_EQ(p.x, 0.2f - 5.0f);
    EXPECT_LT(p.y, -9.0f);
}

class Target final : public Platform::Component, public IHit
{
public:
    // The type needs its full name here, because inside the class HitableType means the method.
    explicit Target(::Veltmoor::HitableType kind) : type(kind) {}
    ::Veltmoor::HitableType HitableType() const override { return type; }
    // Health differs from the maximum on purpose. Half of 5 in whole numbers is 2, while half of 9
    // would be 4, so the expected damage of 2 shows that the maximum is what gets halved.
    int Health() const override { return 9; }
    int MaxHealth() const override { return 5; }
    // Only records: health never drops, so each hit received stays visible as an entry of its own.
    void Hit(HitType hitType, int damage) override { hits.push_back({hitType, damage}); }
    std::vector<std::pair<HitType, int>> hits;

private:
    ::Veltmoor::HitableType type;
};

TEST(MissileShell, HalvesAZombieOpensABoxAndSparesABossOrTheTurretButGoesEveryTime)
{
    using Hits = std::vector<std::pair<HitType, int>>;
    const struct
    {
        HitableType type;
        Hits hits;
    } cases[] = {{HitableType::Zombie, {{HitType::Normal, 2}}},
                 {HitableType::BonusBox, {{HitType::OneShot, 0}}},
                 {HitableType::Boss, {}},
                 {HitableType::Player, {}}};
    for (const auto& c : cases)
    {
        // A new fixture for each case, as the missile is spent by its first contact.
        MissileFixture f;
        MissileShell& missile = f.missiles.Create();
        missile.Initialize(f.settings.shellSettings, {0, 1, 0}, 1);
        Platform::GameObject& root = f.scene.CreateObject("Target");
        auto& target = root.AddComponent<Target>(c.type);
        // The collider is on a child while Target is on the root, so the missile has to look up
        // from the part it touched to find what to hit.
        Platform::GameObject& part = f.scene.CreateObject("Part", &root);
        auto& box = part.AddComponent<Platform::BoxCollider>(Platform::Vector2{1, 1});
        missile.OnTriggerEnter(box);
        // The second contact must add nothing: the whole list of hits is compared, so a repeated
        // hit would fail the case.
        missile.OnTriggerEnter(box);
        EXPECT_EQ(target.hits, c.hits) << static_cast<int>(c.type);
        EXPECT_FALSE(missile.GetGameObject().ActiveSelf());
    }
}

} // namespace
} // namespace Veltmoor::Testing
