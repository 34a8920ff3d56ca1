// The boosters: what a level start spends and in which order, what blocks a kind, the eager second
// turret, the saturating counts and the saved record.
#include "game/balance/LevelProvider.h"
#include "game/economy/boosters/Boosters.h"
#include "game/economy/boosters/BoostersSettings.h"
#include "game/economy/boosters/ISecondTurretHolder.h"
#include "game/economy/boosters/ISmallCannons.h"
#include "game/foundation/Crypto.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Saver.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/SecondTurretBonusEvent.h"
#include "game/foundation/events/SmallCannonBonusEvent.h"
#include "game/foundation/events/TripleShotBonusEvent.h"
#include "game/level/Level.h"
#include "game/level/LevelSettings.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

// Base64 of "Boosters", the file the settings below name.
const std::string savedFile = "Qm9vc3RlcnM=.json";
constexpr int maxInt = std::numeric_limits<int>::max();

// Stands in for both the cannons and the turret holder; Build passes the same object twice. Tests
// flip the flags to block a kind, and a bonus event does not change them by itself.
struct FakeBonuses final : ISmallCannons, ISecondTurretHolder
{
    bool maxCannons = false;
    bool hasTurret = false;
    bool IsMaxCannons() const override { return maxCannons; }
    bool HasTurret() const override { return hasTurret; }
};

// Runs Boosters over a real Level and records what it publishes on the bus, in order. Tests go
// through Build, which writes the saved files, makes the services and forgets the start-up
// notices, then start, complete or reset the level and compare counts, events and the saved text.
class BoostersTest : public ::testing::Test
{
protected:
    BoostersTest()
    {
        std::vector<std::vector<std::string>> levels;
        // Six levels that differ only in the fourth column, which is set for level 5 and makes it
        // the boss level. The sixth gives the boss test a level to go on to.
        for (int i = 1; i <= 6; ++i)
            levels.push_back({std::to_string(i), "11", "3", i == 5 ? "300" : "0", "10", "20", "40", "80",
                              "70", "30", "0", "0", "100", "3"});
        rows.Import(levels);
        // Without a bus nothing is subscribed and `published` stays empty.
        if (EventsBus* bus = EventsBus::Instance())
        {
            connections.push_back(bus->Subscribe<&BoostersTest::Cannon>(this));
            connections.push_back(bus->Subscribe<&BoostersTest::Triple>(this));
            connections.push_back(bus->Subscribe<&BoostersTest::Turret>(this));
        }
    }
    // Some tests have already disposed the boosters when this runs, so Dispose has to bear a
    // second call. The pointer is null in a test that did not call Build.
    ~BoostersTest() override
    {
        if (boosters) boosters->Dispose();
    }

    /// The level saved at `savedLevel`, and the boosters over it with `owned` saved before they load.
    Boosters& Build(int savedLevel, int minLevel, const std::string& owned = "")
    {
        // Both records have to be on disk before the services below load them.
        Saver::WriteEncoded(temp.Folder(), SaveLoadSettings("Level"),
                            R"({"Level":)" + std::to_string(savedLevel) + R"(,"AttemptsOnLevel":0})");
        // An empty `owned` leaves the file alone, so a record the test wrote beforehand is still
        // loaded.
        if (!owned.empty()) Saver::WriteEncoded(temp.Folder(), SaveLoadSettings("Boosters"), owned);
        settings = BoostersSettings(SaveLoadSettings("Boosters"), minLevel);
        // This destroys the level the previous Boosters was given. A test that builds twice has to
        // call Dispose on the old boosters first.
        level = std::make_unique<Level>(levelSettings, rows, temp.Folder(), analytics, scene);
        boosters = std::make_unique<Boosters>(settings, *level, bonuses, bonuses, temp.Folder());
        updates = boosters->OnBoostersUpdated().Connect<&BoostersTest::Updated>(this);
        boosters->Initialize();
        // Initialize may already have spent a second turret. Its event and notice are dropped
        // here, so the tests count only what comes later; the spending still shows in GetBooster
        // and in the saved record.
        published.clear();
        updated = 0;
        return *boosters;
    }
    // The record as the service writes it: 3 is TripleShot, 5 SmallCannon, 7 SecondTurret. Tests
    // compare the exact text, so the order of the entries and the missing spaces matter.
    static std::string Owned(int tripleShot, int smallCannon, int secondTurret)
    {
        return R"({"Boosters":[{"BoosterType":3,"Count":)" + std::to_string(tripleShot) +
               R"(},{"BoosterType":5,"Count":)" + std::to_string(smallCannon) +
               R"(},{"BoosterType":7,"Count":)" + std::to_string(secondTurret) + "}]}";
    }
    // With no file yet it returns an empty text, so a comparison fails plainly instead of reading
    // a file that is not there.
    std::string Saved() const
    {
        return temp.Has(savedFile) ? Crypto::DecodeBase64(temp.Read(savedFile)) : "";
    }

    void Cannon(const SmallCannonBonusEvent&) { published.push_back(BonusType::SmallCannon); }
    void Triple(const TripleShotBonusEvent&) { published.push_back(BonusType::TripleShot); }
    void Turret(const SecondTurretBonusEvent&) { published.push_back(BonusType::SecondTurret); }
    void Updated()
    {
        ++updated;
        // Reads the file during the notice itself. Read after the call, it would look the same
        // whether the save came before or after the notice.
        savedWhenTold = Saved();
    }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    LevelProvider rows;
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    BoostersSettings settings;
    FakeBonuses bonuses;
    // Declared before the boosters so that it is destroyed after them, since they were given it by
    // reference.
    std::unique_ptr<Level> level;
    std::unique_ptr<Boosters> boosters;
    std::vector<Platform::Connection> connections;
    Platform::Connection updates;
    std::vector<BonusType> published;
    int updated = 0;
    std::string savedWhenTold;
};

TEST_F(BoostersTest, ALevelStartSpendsOneOfEachKindOwnedCannonFirstAndSavesBeforeTelling)
{
    // Level 3 with a minimum of 3: the minimum itself already counts as high enough.
    Boosters& b = Build(3, 3, Owned(1, 2, 0));
    level->StartLevel();
    // The cannon comes first although the record lists the triple shot first, so the order of
    // spending is not the order of saving. The second turret, with a count of 0, publishes
    // nothing.
    EXPECT_EQ(published, (std::vector<BonusType>{BonusType::SmallCannon, BonusType::TripleShot}));
    EXPECT_EQ(b.GetBooster(BonusType::TripleShot), 0);
    EXPECT_EQ(b.GetBooster(BonusType::SmallCannon), 1);
    // Two kinds spent, but a single notice.
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(savedWhenTold, Owned(0, 1, 0));
}

TEST_F(BoostersTest, ABossLevelAnnouncedAndThenPlayedSpendsOnceAndTheNextLevelSpendsAgain)
{
    Boosters& b = Build(5, 3, Owned(0, 3, 0));
    ASSERT_TRUE(level->IsBossLevel());
    level->StartLevel(); // the boss flies in
    // A boss level is started twice, once announced and once played. Only the first start spends:
    // 3 cannons become 2, not 1.
    level->InvokeLevelStartedEvent();
    EXPECT_EQ(published, std::vector<BonusType>{BonusType::SmallCannon});
    EXPECT_EQ(b.GetBooster(BonusType::SmallCannon), 2);

    // Completing the level is what lets the next start spend again, from 2 to 1.
    level->CompleteLevel();
    level->StartLevel();
    EXPECT_EQ(b.GetBooster(BonusType::SmallCannon), 1);
}

TEST_F(BoostersTest, BelowTheMinimumLevelNothingIsSpentButASecondTurretIsSpentEagerlyAnyway)
{
    // Saved here rather than passed to Build, which leaves the file as it is when given no record.
    Saver::WriteEncoded(temp.Folder(), SaveLoadSettings("Boosters"), Owned(1, 1, 1));
    Build(2, 3);
    // Build clears what Initialize published: look at the record it left.
    EXPECT_EQ(boosters->GetBooster(BonusType::SecondTurret), 0) << "spent when the service started";
    EXPECT_FALSE(boosters->IsBoostersAvailable());
    // Level 2 is below the minimum of 3, so this start leaves the triple shot and the cannon at 1
    // each.
    level->StartLevel();
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(boosters->GetBooster(BonusType::TripleShot), 1);
    EXPECT_EQ(boosters->GetBooster(BonusType::SmallCannon), 1);
}

TEST_F(BoostersTest, AKindWhoseBonusCannotTakeEffectIsKept)
{
    // Each case blocks one kind and lists the other two in the order they are spent: the triple
    // shot comes after the cannon and after the turret.
    const struct
    {
        bool maxCannons, hasTurret;
        std::vector<BonusType> spent;
    } cases[] = {
        {true, false, {BonusType::SecondTurret, BonusType::TripleShot}},
        {false, true, {BonusType::SmallCannon, BonusType::TripleShot}},
    };
    for (const auto& c : cases)
    {
        bonuses.maxCannons = c.maxCannons;
        bonuses.hasTurret = true; // none spent at start-up
        Build(3, 3, Owned(1, 1, 1));
        // Set between Build and the level start, so that a free turret place is first seen by the
        // start and the turret is spent there.
        bonuses.hasTurret = c.hasTurret;
        level->StartLevel();
        EXPECT_EQ(published, c.spent) << "cannons at cap " << c.maxCannons << ", turret " << c.hasTurret;
        // One of each was owned: a blocked kind keeps its 1, the others drop to 0.
        EXPECT_EQ(boosters->GetBooster(BonusType::SmallCannon), c.maxCannons ? 1 : 0);
        EXPECT_EQ(boosters->GetBooster(BonusType::SecondTurret), c.hasTurret ? 1 : 0);
        // The next pass builds a new level, so these boosters have to let go of the old one now.
        boosters->Dispose();
    }
}

TEST_F(BoostersTest, ASecondTurretBoughtIsSpentAtOnceUnlessOneIsOwnedAndAResetSpendsTheNext)
{
    Boosters& b = Build(1, 3);
    // Level 1 is below the minimum of 3, which does not hold a turret back. The fake goes on
    // reporting no turret after the event, yet one call spends just one: 2 becomes 1.
    b.AddBooster(BonusType::SecondTurret, 2);
    EXPECT_EQ(published, std::vector<BonusType>{BonusType::SecondTurret});
    EXPECT_EQ(b.GetBooster(BonusType::SecondTurret), 1);
    EXPECT_EQ(updated, 1) << "one notice for the purchase and its spending";

    // With a turret in place the new one is only added, 1 + 1 = 2.
    bonuses.hasTurret = true;
    b.AddBooster(BonusType::SecondTurret, 1);
    EXPECT_EQ(b.GetBooster(BonusType::SecondTurret), 2);

    bonuses.hasTurret = false; // the companion died in the level
    // The reset looks at the turret again, finds none and spends one without a purchase or a level
    // start.
    level->ResetToDefault();
    EXPECT_EQ(b.GetBooster(BonusType::SecondTurret), 1);
}

TEST_F(BoostersTest, CountsSaturateAndTheRecordIsSavedInOrderOfFirstUseAndReadBack)
{
    Boosters& b = Build(1, 3);
    EXPECT_EQ(Saved(), R"({"Boosters":[{"BoosterType":7,"Count":0}]})") << "the start-up's turret check";
    // Filled to 2147483647, where adding 5 more has to stay instead of wrapping to a negative
    // count. At the other end 4 - 9 stops at 0.
    b.AddBooster(BonusType::TripleShot, maxInt);
    b.AddBooster(BonusType::TripleShot, 5);
    b.AddBooster(BonusType::SmallCannon, 4);
    b.AddBooster(BonusType::SmallCannon, -9);
    EXPECT_EQ(b.GetBooster(BonusType::TripleShot), maxInt);
    EXPECT_EQ(b.GetBooster(BonusType::SmallCannon), 0);
    // The turret stands first because start-up looked at it before any purchase; the other two
    // follow in the order they were first added.
    const std::string json = R"({"Boosters":[{"BoosterType":7,"Count":0},)"
                             R"({"BoosterType":3,"Count":2147483647},{"BoosterType":5,"Count":0}]})";
    EXPECT_EQ(temp.Read(savedFile), Crypto::EncodeBase64(json));

    // Disposed before Build replaces the level and writes a new record over the old one.
    b.Dispose();
    Boosters& reloaded =
        Build(1, 3, R"({"Boosters":[{"BoosterType":3,"Count":4},{"BoosterType":5,"Count":-2}]})");
    EXPECT_EQ(reloaded.GetBooster(BonusType::TripleShot), 4);
    EXPECT_EQ(reloaded.GetBooster(BonusType::SmallCannon), 0) << "a damaged count is pulled back to 0";
}

} // namespace
} // namespace Veltmoor
