// Staged counters: stages complete one per step up to the ceiling, types share counters, the record
// survives a restart, and the progress a window shows.
#include "game/achievements/Achievement.h"
#include "game/achievements/AchievementInfoView.h"
#include "game/achievements/Achievements.h"
#include "game/achievements/AchievementsSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Saver.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/AchievementEvent.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Veltmoor::Achievements
{
namespace
{

// Drives the achievement counters through the events bus and checks the counts, the announced
// stages and the saved file. The fixture keeps one service on a temporary folder: Publish sends
// events, Done collects the announcements and CounterOf reads the service's record. Restart
// replaces the service with a new one on the same folder, so whatever the new one knows has come
// from disk.
class AchievementsTest : public ::testing::Test
{
protected:
    AchievementsTest()
        : settings(
              SaveLoadSettings("Achievements"),
              {Achievement("Kills", AchievementType::KillZombies, {{"k1", 1}, {"k10", 10}, {"k100", 100}}),
               Achievement("KillsAgain", AchievementType::KillZombies, {{"x", 5}}),
               Achievement("Wins", AchievementType::CompleteLevel, {{"w3", 3}, {"w5", 5}})})
    {
        // Restart also makes the first service; at this point there is no old one to end.
        Restart();
    }

    void Restart()
    {
        // The connection belongs to the old service's signal, so it is dropped before that service
        // is destroyed.
        connection.Disconnect();
        service.reset(); // the old run ends (and writes what it holds) before the new one reads
        service = std::make_unique<Achievements>(settings, temp.Folder());
        connection = service->OnAchievementDone().Connect<&AchievementsTest::Done>(this);
    }
    void Done(AchievementDoneData d) { done.push_back(d); }
    // `times` is the number of separate events and `count` the step each one carries: ("Kills", 9)
    // adds nine ones, while ("Kills", 1, 50) adds fifty at once. The difference matters because a
    // step completes one stage at most.
    void Publish(const char* name, int times = 1, int count = 1)
    {
        for (int i = 0; i < times; ++i)
            EventsBus::Instance()->Notify(AchievementEvent(settings.Find(name), count));
    }
    int CounterOf(AchievementType type) const
    {
        const AchievementData* entry = service->Data().Find(type);
        // -1 keeps a type with no entry apart from a counter that stands at 0.
        return entry ? entry->Count() : -1;
    }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    AchievementsSettings settings;
    // Declared after the folder and the settings, so it is destroyed while both still exist and
    // its last write has somewhere to go.
    std::unique_ptr<Achievements> service;
    Platform::Connection connection;
    std::vector<AchievementDoneData> done;
};

TEST_F(AchievementsTest, StagesCompleteOneByOneAndTheCounterStopsAtTheLastTarget)
{
    Publish("Kills");
    EXPECT_EQ(done, (std::vector<AchievementDoneData>{{AchievementType::KillZombies, 0}}));
    // 1 + 9 = 10, the second target.
    Publish("Kills", 9);
    EXPECT_EQ(done.size(), 2u);
    EXPECT_EQ(done.back().stage, 1);
    // 10 + 95 would make 105. The ninetieth event reaches 100 and completes the last stage; the
    // other five change nothing.
    Publish("Kills", 95);
    EXPECT_EQ(done.size(), 3u);
    EXPECT_EQ(CounterOf(AchievementType::KillZombies), 100);
    const std::string saved = temp.Read(settings.SaveLoadSettings().EncodedName());
    Publish("Kills", 3);
    EXPECT_EQ(CounterOf(AchievementType::KillZombies), 100);
    EXPECT_EQ(temp.Read(settings.SaveLoadSettings().EncodedName()), saved)
        << "at the ceiling nothing is saved";
}

TEST_F(AchievementsTest, OneBigStepCompletesOnlyTheFirstOpenStage)
{
    // 50 is past both 1 and 10, yet only stage 0 completes. Stage 1 has to wait for the next
    // event, which finds the counter at 51.
    Publish("Kills", 1, 50);
    EXPECT_EQ(done, (std::vector<AchievementDoneData>{{AchievementType::KillZombies, 0}}));
    Publish("Kills");
    EXPECT_EQ(done.back(), (AchievementDoneData{AchievementType::KillZombies, 1}));
}

TEST_F(AchievementsTest, AssetsOfOneTypeShareTheirCounterAndTheFirstAssetsStages)
{
    // 3 + 2 = 5 in one counter. The entry holds the three stages of Kills, which comes first in
    // the settings, and not the single stage of KillsAgain.
    Publish("Kills", 3);
    Publish("KillsAgain", 2);
    EXPECT_EQ(CounterOf(AchievementType::KillZombies), 5);
    EXPECT_EQ(service->Data().Entries().size(), 1u);
    EXPECT_EQ(service->Data().Entries()[0].Stages().size(), 3u);
}

TEST_F(AchievementsTest, CountersAndDoneStagesSurviveARestart)
{
    Publish("Wins", 3);
    // The second kill completes no stage, so it is not written at once; it reaches the disk when
    // Restart ends the old service.
    Publish("Kills", 2);
    Restart();
    EXPECT_EQ(CounterOf(AchievementType::CompleteLevel), 3);
    EXPECT_EQ(CounterOf(AchievementType::KillZombies), 2);
    // Both counters announced their stage 0 before the restart. Clearing the list leaves only what
    // the new service announces: 3 + 2 = 5, the second target of Wins.
    done.clear();
    Publish("Wins", 2);
    EXPECT_EQ(done, (std::vector<AchievementDoneData>{{AchievementType::CompleteLevel, 1}}))
        << "stage 0 was done before the restart and is not announced again";
}

TEST_F(AchievementsTest, CountsAreWrittenASecondAfterTheLastWriteOrWhenTheAppOrTheServiceGoes)
{
    struct Case
    {
        const char* name;
        // Takes the owning pointer by reference so that a case can destroy the service as well as
        // call it.
        void (*end)(std::unique_ptr<Achievements>&);
    };
    // The wait is counted in LateTick calls, so no clock has to move.
    const auto frames = [](std::unique_ptr<Achievements>& a, int count)
    {
        for (int i = 0; i < count; ++i)
            a->LateTick();
    };
    const auto saved = [this](Testing::TempDataFolder& folder)
    {
        // Read as a restart after the process was killed would: the counting service is not asked.
        const Achievements reread(settings, folder.Folder());
        const AchievementData* kills = reread.Data().Find(AchievementType::KillZombies);
        return kills ? kills->Count() : 0;
    };
    for (const Case& c : {Case{"a second of frames",
                               [](std::unique_ptr<Achievements>& a)
                               {
                                   // This tick completes the FramesBetweenSaves begun below. The
                                   // write then happens on another thread, so reading the file
                                   // without the wait would be a race.
                                   a->LateTick();
                                   a->WaitForWrites(); // handed to the writer thread
                               }},
                          Case{"the app leaves", [](std::unique_ptr<Achievements>& a) { a->SaveNow(); }},
                          Case{"dispose", [](std::unique_ptr<Achievements>& a) { a->Dispose(); }},
                          Case{"destroyed", [](std::unique_ptr<Achievements>& a) { a.reset(); }}})
    {
        SCOPED_TRACE(c.name);
        Testing::TempDataFolder folder;
        // The fixture's own service hears the same events but saves into another folder, so this
        // folder holds only what `counting` wrote.
        auto counting = std::make_unique<Achievements>(settings, folder.Folder());
        Publish("Kills", 4); // the first completes a stage and is written at once, the other three wait
        // One tick short of the save, only the first kill is on disk. The case's own ending must
        // bring the other three.
        frames(counting, Achievements::FramesBetweenSaves - 1);
        EXPECT_EQ(saved(folder), 1) << "not yet a second since the stage was written";
        c.end(counting);
        EXPECT_EQ(saved(folder), 4);
    }
}

// The service keeps its own buffers for the record; the file must still be what any other save writes.
TEST_F(AchievementsTest, TheRecordOnDiskIsWhatTheGenericSaveWrites)
{
    const std::string name = settings.SaveLoadSettings().EncodedName();
    for (const auto& [achievement, times] :
         {std::pair{"Kills", 3}, std::pair{"Wins", 4}, std::pair{"Kills", 1}})
    {
        SCOPED_TRACE(achievement);
        // The third round adds to an entry that already exists: kills go from 3 to 4 while wins
        // stay at 4.
        Publish(achievement, times);
        service->SaveNow();
        Testing::TempDataFolder generic;
        Saver::SaveWithCrypto(generic.Folder(), service->Data(), settings.SaveLoadSettings());
        EXPECT_EQ(temp.Read(name), generic.Read(name));
    }
}

TEST_F(AchievementsTest, AnUnboundAchievementCountsNothing)
{
    // A null achievement has no type to count under, so it must leave neither an entry nor a file.
    EventsBus::Instance()->Notify(AchievementEvent(nullptr, 1));
    EXPECT_TRUE(service->Data().Entries().empty());
    EXPECT_FALSE(temp.Has(settings.SaveLoadSettings().EncodedName()));
}

TEST_F(AchievementsTest, ProgressOfAStage)
{
    Publish("Wins", 4);
    const Achievement* wins = settings.Find("Wins");
    // Same name and type as the real Wins but a different object: matching by name or type would
    // give it the counter of 4, where 0 of 0 is expected.
    const Achievement stranger("Wins", AchievementType::CompleteLevel, {{"w", 1}});
    struct Case
    {
        const char* name;
        const Achievement* achievement;
        int stage;
        AchievementProgress expected;
    };
    // The done stage reports 4 of 3: the count is not cut to the target here, only when it is
    // turned into text.
    for (const Case& c :
         {Case{"done stage", wins, 0, {4, 3, true}}, Case{"open stage", wins, 1, {4, 5, false}},
          Case{"no such stage", wins, 7, {0, 0, false}},
          Case{"asset of other settings", &stranger, 0, {0, 0, false}}})
    {
        SCOPED_TRACE(c.name);
        const AchievementProgress p = service->GetAchievementProgress(c.achievement, c.stage);
        EXPECT_EQ(p.current, c.expected.current);
        EXPECT_EQ(p.max, c.expected.max);
        EXPECT_EQ(p.isDone, c.expected.isDone);
    }
}

TEST(AchievementProgressTest, TextAndFillStayWithinTheTarget)
{
    struct Case
    {
        AchievementProgress progress;
        const char* text;
        float fill;
    };
    // A count past the target shows as the target and a negative one as 0. A target of 0 gives an
    // empty bar, so the fraction must not divide by it.
    for (const Case& c : {Case{{3, 5, false}, "3/5", 0.6f}, Case{{12, 10, true}, "10/10", 1.0f},
                          Case{{-2, 10, false}, "0/10", 0.0f}, Case{{4, 0, false}, "0/0", 0.0f}})
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AchievementInfoView::ProgressText(c.progress), c.text);
        EXPECT_FLOAT_EQ(c.progress.Fraction(), c.fill);
    }
}

} // namespace
} // namespace Veltmoor::Achievements
