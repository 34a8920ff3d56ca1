// The turret's shooting: the fire-rate cycle, the finger pausing the gun, the rows of a volley, the shells'
// recycling at the screen's edges, a shell's single hit, and the laser.
#include "tests/game/player/ShootingFixture.h"

#include "game/foundation/events/LaserBonusEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace Veltmoor
{
namespace
{

using Testing::HitRecorder;
using Testing::ShootingFixture;

// Joins the fixture to GoogleTest's base class, so TEST_F builds a fresh scene, pool and volley
// counter for each test.
class ShootingTest : public ::testing::Test, public ShootingFixture
{
protected:
    /// A muzzle pointing up at (x, y), without a turret.
    Platform::Transform& Muzzle(float x, float y)
    {
        Platform::GameObject& go = scene.CreateObject("Muzzle");
        go.GetTransform().SetPosition({x, y, 0.0f});
        return go.GetTransform();
    }
    // Keeps the order of the live list. The row test relies on new shells being at the end of it.
    std::vector<float> LiveXs() const
    {
        std::vector<float> xs;
        for (std::size_t i = 0; i < shooting->LiveCount(); ++i)
            xs.push_back(shooting->Live(i)->GetTransform().Position().x);
        return xs;
    }
};

TEST_F(ShootingTest, TheFireRateCyclesAsTheBulletsPerSecondCountSays)
{
    MakeShootingPlayer();
    Frame();
    struct Case
    {
        int count;
        float delay;
        std::vector<int> cycle;
    };
    // Up to ten shells a second, each volley has one shell and the delay is one second over the
    // count. Above ten, the rate stays at ten volleys and the remainder goes to the first ones: 23
    // gives 2 each, and the 3 left over make the first three volleys 3.
    const Case cases[] = {
        {1, 1.0f, {1}},
        {10, 0.1f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {15, 0.1f, {2, 2, 2, 2, 2, 1, 1, 1, 1, 1}},
        {23, 0.1f, {3, 3, 3, 2, 2, 2, 2, 2, 2, 2}},
        {0, 1.0f, {0}}, // a volley a second with no shells: the sound and the recoil still come
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("count " + std::to_string(c.count));
        Platform::GameObject& go = scene.CreateObject("Gun");
        auto& gun = go.AddComponent<PlayerGun>();
        // The gun is set up by hand here: settings, then muzzle, then the rate, and enabling comes
        // last.
        gun.Construct(shellSettings);
        gun.SetParts(Muzzle(0.0f, 0.0f), 0.0f);
        gun.Initialize(c.count, 3, *shooting);
        EXPECT_FLOAT_EQ(gun.ShootDelay(), c.delay);
        EXPECT_EQ(gun.ShellsArray(), c.cycle);
        // A whole delay is passed in while the gun is off. The first half delay after enabling
        // must still fire nothing, so this time may not be saved up.
        EXPECT_FALSE(gun.Shoot(c.delay)) << "the gun stays silent until enabled";
        gun.ChangeShootSystemState(true);

        // One second of volleys, each one delay apart, and a half delay that fires nothing.
        const std::size_t before = shooting->LiveCount();
        const int volleysBefore = volleys;
        for (std::size_t i = 0; i < c.cycle.size(); ++i)
        {
            EXPECT_FALSE(gun.Shoot(c.delay * 0.5f));
            // Two halves of a float add up to exactly the whole, so the second call reaches the
            // delay with no rounding error.
            EXPECT_TRUE(gun.Shoot(c.delay * 0.5f));
        }
        EXPECT_EQ(volleys - volleysBefore, static_cast<int>(c.cycle.size()));
        // Measured as a difference because shells from earlier cases are still live; the shooting
        // service is not ticked between cases. The cycle must add up to the count: for 15, five
        // twos and five ones.
        EXPECT_EQ(shooting->LiveCount() - before, static_cast<std::size_t>(std::max(c.count, 0)));
        for (std::size_t i = before; i < shooting->LiveCount(); ++i)
            EXPECT_EQ(shooting->Live(i)->Firepower(), 3);
    }
}

TEST_F(ShootingTest, LiftingTheFingerPausesTheGunWhereItsTimerStood)
{
    MakeShootingPlayer(); // 2 shells a second: a volley every 0.5 s while a finger is down
    Frame();
    StartLevel();
    Finger(0.0f);
    Frames(25); // the tracker answers a frame late: 24 frames of holding, 0.4 s
    EXPECT_EQ(volleys, 0);
    Lift();
    // Two seconds, enough for four volleys if the timer were running.
    Frames(120);
    EXPECT_EQ(volleys, 0) << "no time passes for the gun while no finger is down";
    Finger(0.0f);
    // The gun has 24 of the 30 frames it needs. Even with one frame lost to the tracker, seven
    // more pass the mark, and the next volley is still far off.
    Frames(8);
    EXPECT_EQ(volleys, 1) << "the rest of the delay, 0.1 s, after touching again";
    EXPECT_EQ(shooting->LiveCount(), 1u);

    // The finger is still down, so it is the level's end that stops the gun. The second that
    // follows would otherwise bring two volleys.
    level->LoseLevel();
    Frames(60);
    EXPECT_EQ(volleys, 1) << "a level's end silences the gun";
}

TEST_F(ShootingTest, ARowLiesAroundItsMuzzleOneShellWidthAndTheGapApart)
{
    MakeShootingPlayer();
    Frame();
    // One step is 0.2 + 0.1 = 0.3. An odd row is centred: -0.3, 0, 0.3. An even row sits half a
    // gap to the left: two shells at -0.2 and 0.1, four at -0.5, -0.2, 0.1 and 0.4.
    const float w = ShellSize.x, o = 0.1f;
    const struct
    {
        int n;
        std::vector<float> xs;
    } rows[] = {
        {1, {0.0f}},
        {2, {-w / 2 - o, w / 2}},
        {3, {-(w + o), 0.0f, w + o}},
        {4, {w / 2 - 2 * (w + o), -w / 2 - o, w / 2, w / 2 + w + o}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE("shells " + std::to_string(row.n));
        ShootData data;
        data.ShellSettings = &shellSettings;
        // Away from the origin on both axes, so a row placed around zero instead of the muzzle
        // would fail.
        data.SpawnPoints = {&Muzzle(1.0f, -3.0f)};
        data.ShellsInRow = row.n;
        data.ShellsOffsetX = o;
        const std::size_t before = shooting->LiveCount();
        ASSERT_TRUE(shooting->Shoot(data));
        std::vector<float> xs = LiveXs();
        // Drops the shells of earlier rows, which are still live, and leaves the new row from left
        // to right.
        xs.erase(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(before));
        ASSERT_EQ(xs.size(), row.xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i)
        {
            EXPECT_NEAR(xs[i], 1.0f + row.xs[i], 1e-5f) << "shell " << i;
            EXPECT_FLOAT_EQ(shooting->Live(before + i)->GetTransform().Position().y, -3.0f);
        }
    }
}

TEST_F(ShootingTest, ShellsPastTheTopOrASideByMoreThanTheirHalfSizeGoBackToThePool)
{
    MakeShootingPlayer();
    Frame();
    // The limits are 9.6 + 0.25 = 9.85 at the top and 0.1 beyond each side. The cases stand 0.01
    // to either side of them.
    const float top = 9.6f, side = H, h = ShellSize.y / 2, e = ShellSize.x / 2;
    const struct
    {
        Platform::Vector2 at;
        bool recycled;
    } cases[] = {
        {{0.0f, top + h + 0.01f}, true},   {{0.0f, top + h - 0.01f}, false},
        {{side + e + 0.01f, 0.0f}, true},  {{side + e - 0.01f, 0.0f}, false},
        {{-side - e - 0.01f, 0.0f}, true}, {{-side - e + 0.01f, 0.0f}, false},
        {{0.0f, -top - 5.0f}, false}, // nothing fires downward: no test at the bottom
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("at " + std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        ShootData data;
        data.ShellSettings = &shellSettings;
        data.SpawnPoints = {&Muzzle(0.0f, 0.0f)};
        data.ShellsInRow = 1;
        ASSERT_TRUE(shooting->Shoot(data));
        // The shell just fired is the last in the live list.
        PlayerShell* shell = shooting->Live(shooting->LiveCount() - 1);
        shell->GetTransform().SetPosition({c.at.x, c.at.y, 0.0f});
        // Read after the shot, because firing may itself take a shell out of the pool and would
        // upset the difference.
        const int pooled = pool->PoolSize();
        time.BeginFrame(0.0f); // no flight: only the edge test
        shooting->Tick();
        EXPECT_EQ(shell->GetGameObject().ActiveSelf(), !c.recycled);
        EXPECT_EQ(pool->PoolSize(), pooled + (c.recycled ? 1 : 0));
        if (!c.recycled) shell->Disable(); // out of the way of the next case
    }
    EXPECT_EQ(shooting->LiveCount(), 0u);
    // Reused, not made again.
    ShootData again;
    again.ShellSettings = &shellSettings;
    again.SpawnPoints = {&Muzzle(0.0f, 0.0f)};
    again.ShellsInRow = 1;
    // A drop of one on the next shot shows that the shell came from the pool.
    const int pooled = pool->PoolSize();
    shooting->Shoot(again);
    EXPECT_EQ(pool->PoolSize(), pooled - 1);
}

TEST_F(ShootingTest, AShellTakesItsFirepowerOffTheFirstThingItTouchesAndHides)
{
    MakeShootingPlayer();
    Frame();
    // The two boxes overlap, spanning 1.5 to 2.5 and 1.7 to 2.7, so a shell can be inside both at
    // once.
    HitRecorder& first = Target({0.0f, 2.0f});
    HitRecorder& second = Target({0.0f, 2.2f});
    ShootData data;
    data.ShellSettings = &shellSettings;
    data.SpawnPoints = {&Muzzle(0.0f, 0.0f)};
    data.ShellsInRow = 1;
    // Differs from the fixture's firepower of 3, so the damage must come from the volley's own
    // data.
    data.Firepower = 4;
    shooting->Shoot(data);
    // Stops as soon as the shell is gone; the limit of 40 keeps a shell that never hits from
    // looping forever.
    for (int i = 0; i < 40 && shooting->LiveCount() > 0; ++i)
    {
        Frame();
        shooting->Tick();
    }
    EXPECT_EQ(shooting->LiveCount(), 0u);
    // Adds up both targets because the test does not depend on which one is struck: one hit in
    // total, and 16 health left of 20.
    EXPECT_EQ(first.hits + second.hits, 1) << "touching both in one step still hits once";
    EXPECT_EQ(first.health + second.health, 20 - 4);
    EXPECT_EQ(pool->PoolSize(), 1);
}

TEST_F(ShootingTest, TheLaserOneShotsWhatItTouchesButTheTurretAndThenGivesTheGunBack)
{
    MakeShootingPlayer();
    Frame();
    StartLevel();
    HitRecorder& zombie = Target({0.0f, 0.0f});
    HitRecorder& box = Target({0.0f, 3.0f});
    box.type = HitableType::BonusBox;
    EventsBus::Instance()->Notify(LaserBonusEvent{});
    LaserGun& laser = *Shooting().LaserGun();
    ASSERT_TRUE(laser.IsActive());
    Finger(0.0f);
    Frames(30);
    EXPECT_EQ(zombie.health, 0);
    EXPECT_EQ(zombie.lastType, HitType::OneShot);
    EXPECT_EQ(box.health, 0);
    EXPECT_EQ(player->State(), Player::PlayerState::Alive) << "the beam starts inside the turret's own box";
    EXPECT_EQ(volleys, 0) << "no volley while the laser is on";
    EXPECT_FALSE(Shooting().Gun()->GunEnabled());

    // With the 30 frames before, 125 have run, about 2.08 s against the laser's 2 s.
    Frames(95); // past the two seconds of the laser
    EXPECT_FALSE(laser.IsActive());
    EXPECT_TRUE(Shooting().Gun()->GunEnabled());
    // The gun needs 30 frames from zero. It has had about five since the laser ended, so these
    // bring it past one volley but well short of a second.
    Frames(31);
    EXPECT_EQ(volleys, 1) << "the gun resumes from a zeroed timer";

    // At a level's end the beam goes at once and keeps its time.
    EventsBus::Instance()->Notify(LaserBonusEvent{});
    ASSERT_TRUE(laser.IsActive());
    Frames(30);
    ASSERT_TRUE(laser.IsActive());
    EXPECT_EQ(player->State(), Player::PlayerState::Alive) << "the shells in flight crossed the beam";
    // Read before the level ends, so the check below can show that switching the beam off did not
    // reset its timer. After 30 frames it should be near 0.5 s.
    const float elapsed = laser.LaserTimer();
    level->LoseLevel();
    // No frame runs in between, so the beam must go within the LoseLevel call itself.
    EXPECT_FALSE(laser.IsActive());
    EXPECT_FLOAT_EQ(laser.LaserTimer(), elapsed);
    EXPECT_GT(elapsed, 0.4f);
}

} // namespace
} // namespace Veltmoor
