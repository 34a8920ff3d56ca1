// The score: damage adds up, a win saves it with the best, a loss throws the run away, and the saved
// record is exactly the two members.
#include "game/balance/LevelProvider.h"
#include "game/foundation/Crypto.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/EnemyGettingDamageEvent.h"
#include "game/level/Level.h"
#include "game/level/ScoreCounter.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

class ScoreCounterTest : public ::testing::Test
{
protected:
    ScoreCounterTest()
    {
        std::vector<SheetEntry> rows;
        for (int id = 1; id <= 10; ++id)
            rows.push_back({std::to_string(id), "11", "3", id % 5 == 0 ? "400" : "0", "10", "20", "40", "80",
                            "70", "30", "0", "0", "5", "3"});
        provider.Import(rows);
    }

    // A fresh scene's services, built from what is saved (as a restart does).
    ScoreCounter& Build()
    {
        // The old counter is disposed and destroyed before the level it was built on is replaced,
        // so it can't go on counting next to the new one.
        if (counter) counter->Dispose();
        counter.reset();
        level = std::make_unique<Level>(levelSettings, provider, temp.Folder(), analytics, scene);
        counter = std::make_unique<ScoreCounter>(saveSettings, *level, temp.Folder());
        shown.clear();
        // Connected after the constructor has loaded the save, so `shown` holds just the later
        // changes.
        changed = counter->OnScoreChanged().Connect<&ScoreCounterTest::Shown>(this);
        return *counter;
    }
    void Damage(std::initializer_list<int> hits)
    {
        // The hits travel over the bus one at a time and aren't tied to a running level: the test
        // with the huge run sends them without StartLevel, and they count.
        for (int damage : hits)
            EventsBus::Instance()->Notify(EnemyGettingDamageEvent(damage));
    }
    // Decoded but not parsed, so the checks compare the member names, their order and the absence
    // of anything else as well as the values.
    std::string SavedJson() const { return Crypto::DecodeBase64(temp.Read("U2NvcmU=.json")); }
    void Shown(int score) { shown.push_back(score); }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    LevelProvider provider;
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    SaveLoadSettings saveSettings{"Score"};
    std::unique_ptr<Level> level;
    std::unique_ptr<ScoreCounter> counter;
    Platform::Connection changed;
    std::vector<int> shown;
};

TEST_F(ScoreCounterTest, AWinCarriesTheScoreOnAndALossThrowsTheRunAwayButNotTheBest)
{
    ScoreCounter& first = Build();
    EXPECT_EQ(first.Score(), 0);
    EXPECT_EQ(first.BestScore(), 0);
    level->StartLevel();
    Damage({10, 20, 30});
    // The callback carries the running total and not the single hit: 10, then 10 + 20 = 30, then
    // 30 + 30 = 60.
    EXPECT_EQ(shown, (std::vector<int>{10, 30, 60}));
    level->CompleteLevel();
    EXPECT_EQ(SavedJson(), R"({"Score":60,"BestScore":60})");
    EXPECT_EQ(first.Score(), 60) << "the next level goes on from the won score";

    ScoreCounter& next = Build(); // the next level's scene, from the save
    EXPECT_EQ(next.Score(), 60);
    level->StartLevel();
    Damage({5});
    EXPECT_EQ(next.Score(), 65);
    // The run stands at 65, above the best of 60, and yet the best stays 60, because a lost run
    // doesn't raise it.
    level->LoseLevel();
    EXPECT_EQ(next.Score(), 0);
    EXPECT_EQ(next.BestScore(), 60);
    EXPECT_EQ(SavedJson(), R"({"Score":0,"BestScore":60})");
    shown.clear();
    level->ResetToDefault();
    EXPECT_EQ(shown, (std::vector<int>{0})) << "the reset shows the thrown-away run as 0";
}

TEST_F(ScoreCounterTest, ALossBeforeAnyWinLeavesTheBestAtZero)
{
    ScoreCounter& score = Build();
    level->StartLevel();
    Damage({40});
    level->LoseLevel();
    EXPECT_EQ(score.BestScore(), 0);
    EXPECT_EQ(SavedJson(), R"({"Score":0,"BestScore":0})");
}

TEST_F(ScoreCounterTest, ADamagedSaveOrAHugeRunNeverGoesNegative)
{
    // A negative stored score is read as 0 without giving up the rest of the record, whose best of
    // 7 is kept.
    temp.Write("U2NvcmU=.json", Crypto::EncodeBase64(R"({"Score":-50,"BestScore":7})"));
    ScoreCounter& score = Build();
    EXPECT_EQ(score.Score(), 0);
    EXPECT_EQ(score.BestScore(), 7);
    // The first two hits sum to 4294966000, more than an int can hold, so the score stops at
    // 2147483647. It is still that after the -5, so a negative hit takes nothing away.
    Damage({2147483000, 2147483000, -5});
    EXPECT_EQ(score.Score(), 2147483647);
}

TEST_F(ScoreCounterTest, ADisposedCounterNoLongerCounts)
{
    ScoreCounter& score = Build();
    score.Dispose();
    Damage({10});
    EXPECT_EQ(score.Score(), 0);
}

} // namespace
} // namespace Veltmoor
