// The bonus choice: the repeat rule and the limits leave out their rows before the weighted draw, and
// the drawn row's settings make the pickup.
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/InvulnerabilityEvent.h"
#include "game/player/AdvancedInvulnerability.h"
#include "game/player/SimpleInvulnerability.h"
#include "tests/game/bonuses/BonusesFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace Veltmoor::Testing
{
namespace
{

// Rows: Gold 14, TripleShot 18, SecondTurret 7.
TEST(BonusFactory, LeavesOutTheLastBonusAndWhatWouldDoNothingNow)
{
    struct Case
    {
        const char* what;
        int last; // the row drawn before, -1 for none
        bool tripleActive, companion;
        int sum;  // total weight the draw is made over; 0 means no draw at all
        int draw; // the scripted draw
        int index;
    };
    const Case cases[] = {
        {"all rows", -1, false, false, 39, 15, 1},
        {"not gold twice", 0, false, false, 25, 5, 1},
        {"neither gold nor a running triple shot", 0, true, false, 7, 3, 2},
        {"only gold left", 1, false, true, 14, 14, 0},
        {"every row out", 0, true, true, 0, 0, -1},
    };
    for (const Case& c : cases)
    {
        BonusesFixture f;
        bool tripleActive = c.tripleActive, companion = c.companion;
        f.bonusFactory->AddExclusion(BonusType::TripleShot, [&tripleActive] { return tripleActive; });
        f.bonusFactory->AddExclusion(BonusType::SecondTurret, [&companion] { return companion; });
        if (c.last >= 0)
        {
            // A draw with no limit on, landing in row `last`.
            const bool active = tripleActive, present = companion;
            tripleActive = companion = false;
            f.random.draws = {std::array{1, 20, 35}[static_cast<std::size_t>(c.last)]};
            ASSERT_EQ(f.bonusFactory->GetRandomBonusIndex(), c.last);
            tripleActive = active;
            companion = present;
        }
        f.random.asked.clear();
        f.random.draws = {c.draw};
        EXPECT_EQ(f.bonusFactory->GetRandomBonusIndex(), c.index) << c.what;
        EXPECT_EQ(f.bonusFactory->LastBonusIndex(), c.index) << c.what;
        if (c.sum == 0)
            EXPECT_TRUE(f.random.asked.empty()) << c.what;
        else
            EXPECT_EQ(f.random.asked, (std::vector<std::pair<int, int>>{{0, c.sum}})) << c.what;
    }
}

TEST(BonusFactory, MakesThePickupOfTheDrawnRowOrNoneAndRefusesRowsItCannotServe)
{
    BonusesFixture f;
    f.random.draws = {35}; // past gold and the triple shot
    BonusView* pickup = f.bonusFactory->GetRandomBonus();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->Settings(), &f.factorySettings.bonuses[2]);
    EXPECT_EQ(pickup->GetComponent<Platform::SpriteRenderer>()->material.mainTexture, 27);

    f.rows.push_back({"Meteor", 5});
    EXPECT_THROW(BonusFactory(f.factorySettings, f.rows, f.pickupFactory, f.random), ConfigurationError);
    f.rows.back() = {"Laser", 5}; // a real bonus, but the settings hold only three
    EXPECT_THROW(BonusFactory(f.factorySettings, f.rows, f.pickupFactory, f.random), ConfigurationError);
}

struct StepsLog
{
    void Received(const InvulnerabilityEvent& e) { events.push_back(e.InvulnerabilityStrategy()); }
    std::vector<InvulnerabilityQueue> events;
};

TEST(BonusStrategies, EveryNameMakesItsStrategyAndInvulnerabilitySendsATintedThenAFlickeringStep)
{
    for (const std::string_view name : BonusTypeNames)
        EXPECT_NE(BonusSettings::MakeStrategy(std::string(name) + "Bonus"), nullptr) << name;
    EXPECT_EQ(BonusSettings::MakeStrategy("Gold"), nullptr);

    BonusesFixture f;
    StepsLog log;
    const Platform::Connection c = EventsBus::Instance()->Subscribe<&StepsLog::Received>(&log);
    BonusSettings::MakeStrategy("InvulnerabilityBonus")->SendEvent();
    ASSERT_EQ(log.events.size(), 1u);
    ASSERT_EQ(log.events[0].size(), 2u);
    EXPECT_NE(dynamic_cast<AdvancedInvulnerability*>(log.events[0][0].get()), nullptr);
    EXPECT_NE(dynamic_cast<SimpleInvulnerability*>(log.events[0][1].get()), nullptr);
}

} // namespace
} // namespace Veltmoor::Testing
