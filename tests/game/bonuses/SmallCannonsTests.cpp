// The small cannons: the saved count and its cap, the even layout of k cannons around the orbit, and the
// group's turns, each cannon waiting for its shell to land.
#include "game/bonuses/SmallCannon.h"
#include "game/bonuses/SmallCannons.h"
#include "game/bonuses/SmallCannonsSettings.h"
#include "game/bonuses/SmallCannonsView.h"
#include "game/economy/Upgrades.h"
#include "game/enemies/HitableObjectsHolder.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Pool.h"
#include "game/foundation/events/SmallCannonBonusEvent.h"
#include "game/player/SmallCannonShell.h"
#include "tests/game/bonuses/BonusesFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Veltmoor::Testing
{
namespace
{

struct CannonsFixture : BonusesFixture
{
    SmallCannonsSettings settings = []
    {
        SmallCannonsSettings s;
        s.saveLoadSettings = SaveLoadSettings("SmallCannons");
        s.maxCannons = 4;
        s.minLevelForGet = 1;
        s.maxShootDelay = 0.5f;
        // The first cannon's place, at angle 0. Its height of 1 must stay the same for every
        // cannon on the orbit.
        s.startCannonPosition = {2, 1, 0};
        s.minSize = s.maxSize = {1, 1, 1};
        return s;
    }();
    Platform::Factory<SmallCannon> cannons{scene, "TestCannon", {}};
    Platform::GameObject* player = nullptr;
    SmallCannons* owner = nullptr;
    SmallCannonsView* view = nullptr;

    CannonsFixture()
    {
        scene.RegisterTemplate("TestCannon",
                               [](Platform::GameObject& root)
                               {
                                   root.AddComponent<SmallCannon>().SetParts(
                                       {&root.AddComponent<Platform::SpriteRenderer>()}, root.GetTransform());
                               });
    }

    /// The owner over the fixture's save folder and its view, as the scene builds them.
    void Open()
    {
        // Drops the owner and view of an earlier call along with their player. The frame after it
        // lets the removal finish before a new owner opens the same save.
        if (player) scene.Destroy(*player);
        Frame();
        player = &scene.CreateObject("Player");
        Platform::GameObject& go = scene.CreateObject("Small Cannons", player);
        go.GetTransform().SetLocalPosition({0, 1, 0});
        owner = &go.AddComponent<SmallCannons>();
        owner->SetTargetPoint(go.GetTransform());
        // The folder belongs to the fixture and outlives the owner, so a second Open reads what
        // the first one saved.
        owner->Construct(*level, settings, temp.Folder());
        view = &go.AddComponent<SmallCannonsView>();
        view->Construct(*owner, cannons);
        // Called directly, so the saved cannons are in the list when Open returns, without waiting
        // for a frame.
        view->SpawnCannons();
    }
    void Bonus() { EventsBus::Instance()->Notify(SmallCannonBonusEvent{}); }
    /// Angles (degrees, about the vertical) of the cannons around the view, in list order.
    std::vector<float> Angles() const
    {
        std::vector<float> out;
        for (const SmallCannons::Cannon& c : owner->Cannons())
        {
            const Platform::Vector3 p = c.SmallCannon.Get()->GetTransform().LocalPosition();
            // Measured from +x towards -z: a cannon at z = -2 on the orbit gives 90, and one at z
            // = 2 gives -90, which becomes 270 below.
            float a = std::atan2(-p.z, p.x) * 180.0f / 3.14159265f;
            // The limit is -0.5 and not 0, so that a cannon at angle 0 with a tiny negative
            // rounding error stays 0 and doesn't turn into 360.
            if (a < -0.5f) a += 360.0f;
            // Whole degrees, so the lists can be compared exactly.
            out.push_back(std::round(a));
        }
        return out;
    }
};

// The step is 360 / k, and the list goes round downwards: for three cannons 0, then 240, then 120.
// Since the bonuses come one at a time, the earlier cannons must move at each one to end up here.
TEST(SmallCannons, KCannonsSitEvenlyAroundTheOrbitAndABonusReSpacesThem)
{
    const struct
    {
        int cannons;
        std::vector<float> angles;
    } cases[] = {{1, {0}}, {3, {0, 240, 120}}, {4, {0, 270, 180, 90}}};
    for (const auto& c : cases)
    {
        CannonsFixture f;
        f.Open();
        for (int i = 0; i < c.cannons; ++i)
            f.Bonus();
        ASSERT_EQ(f.owner->Cannons().size(), static_cast<std::size_t>(c.cannons));
        EXPECT_EQ(f.Angles(), c.angles) << c.cannons << " cannons";
        for (const SmallCannons::Cannon& cannon : f.owner->Cannons())
            EXPECT_FLOAT_EQ(cannon.SmallCannon.Get()->GetTransform().LocalPosition().y, 1.0f);
    }
}

TEST(SmallCannons, TheCountIsSavedCappedAndClearedByALoss)
{
    CannonsFixture f;
    f.Open();
    // Two more than the cap of 4: the extra ones must change neither the count nor the list.
    for (int i = 0; i < 6; ++i)
        f.Bonus();
    EXPECT_EQ(f.owner->CannonsCount(), 4);
    EXPECT_TRUE(f.owner->IsMaxCannons());
    EXPECT_EQ(f.owner->Cannons().size(), 4u);

    f.Open(); // the app again: the saved cannons come back
    EXPECT_EQ(f.owner->CannonsCount(), 4);
    EXPECT_EQ(f.owner->Cannons().size(), 4u);

    f.level->StartLevel();
    f.level->LoseLevel();
    EXPECT_EQ(f.owner->CannonsCount(), 0);
    EXPECT_TRUE(f.owner->Cannons().empty());
    // Opened again to show that the cleared count was saved too; otherwise the four cannons would
    // return.
    f.Open();
    EXPECT_EQ(f.owner->CannonsCount(), 0);
}

TEST(SmallCannons, AWonLevelEarnsOneFromTheThresholdOnAndItWaitsForTheRewardPanel)
{
    // Level 1 is won both times: it reaches a threshold of 1 and falls short of 2.
    for (const int threshold : {1, 2})
    {
        CannonsFixture f;
        f.settings.minLevelForGet = threshold;
        f.Open();
        f.level->StartLevel();
        f.level->CompleteLevel(); // level 1
        EXPECT_EQ(f.owner->CannonsCount(), threshold == 1 ? 1 : 0) << "from level " << threshold;
        // Unlike a bonus, which places its cannon at once, a win raises only the count here.
        EXPECT_TRUE(f.owner->Cannons().empty()) << "the panel shows it before it appears";
    }
}

TEST(SmallCannons, TurnsPassInOrderAndWithoutEnemiesNobodyWaits)
{
    CannonsFixture f;
    f.Open();
    f.Bonus();
    f.Bonus();
    f.Bonus();
    f.level->StartLevel();
    // Three cannons each add their frame to the one timer: 0.5 s is reached in about 1/6 s of play.
    std::vector<int> turns;
    // No frame runs in this loop, so only the Shoot calls move the timer. Each pass adds 3/60 =
    // 0.05 s, so a turn takes about 10 passes and 40 passes give four.
    for (int frame = 0; frame < 40; ++frame)
    {
        const int before = f.owner->ShootingCannonIndex();
        f.owner->Shoot(BonusesFixture::Dt);
        f.owner->Shoot(BonusesFixture::Dt);
        f.owner->Shoot(BonusesFixture::Dt);
        if (f.owner->ShootingCannonIndex() != before) turns.push_back(f.owner->ShootingCannonIndex());
    }
    // After the last cannon, index 2, the turn goes back to 0.
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 0, 1}));
}

} // namespace
} // namespace Veltmoor::Testing
