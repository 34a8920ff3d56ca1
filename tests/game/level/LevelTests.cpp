// The level flow: states, callback order, boss levels, attempts, saved progress and the design events.
#include "game/balance/LevelProvider.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Loader.h"
#include "game/foundation/Saver.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/AchievementEvent.h"
#include "game/level/Level.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

// Writes down every callback of a Level and every achievement step, in the order they happen.
class FlowLog
{
public:
    // Nothing to undo when it goes: its connections end the subscriptions, whichever side is destroyed
    // first.
    FlowLog(Level& level, EventsBus& bus) : level(level)
    {
        connections.push_back(level.OnLevelStarted().Connect<&FlowLog::Started>(this));
        connections.push_back(level.OnLevelEnded().Connect<&FlowLog::Ended>(this));
        connections.push_back(level.OnLevelLose().Connect<&FlowLog::Lose>(this));
        connections.push_back(level.OnLevelWin().Connect<&FlowLog::Win>(this));
        connections.push_back(level.OnRewarding().Connect<&FlowLog::Rewarding>(this));
        connections.push_back(level.OnRestartPreparing().Connect<&FlowLog::RestartPreparing>(this));
        connections.push_back(level.OnBossPreparing().Connect<&FlowLog::BossPreparing>(this));
        connections.push_back(level.OnLevelReseted().Connect<&FlowLog::Reseted>(this));
        connections.push_back(bus.Subscribe<&FlowLog::Achievement>(this));
    }
    // Hands over the entries and leaves the list empty, so each check covers just what happened
    // since the previous call. Where a test drops the result, it skips the steps before the part
    // it is about.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

private:
    // The state is read while the callback runs, not at the check. An entry such as "ended@2"
    // therefore proves that the level had already switched to Win when it announced the end.
    void Note(const std::string& what)
    {
        entries.push_back(what + "@" + std::to_string(static_cast<int>(level.LevelState())));
    }
    void Started() { Note("started"); }
    void Ended() { Note("ended"); }
    void Lose() { Note("lose"); }
    void Win() { Note("win"); }
    void Rewarding() { Note("rewarding"); }
    void RestartPreparing() { Note("restartPreparing"); }
    void BossPreparing() { Note("bossPreparing"); }
    void Reseted() { Note("reseted"); }
    void Achievement(const AchievementEvent& e)
    {
        Note(e.Achievement() == StartMark() ? "startAchievement" : "completeAchievement");
    }

public:
    // Stand-ins for the two achievement assets: only their addresses matter here.
    static const Achievements::Achievement* StartMark() { return Mark(0); }
    static const Achievements::Achievement* CompleteMark() { return Mark(1); }

private:
    // Two elements of one static array give two different addresses that stay the same for the
    // whole run. No Achievement object lives there, so the pointers may be compared but must not
    // be dereferenced.
    static const Achievements::Achievement* Mark(int i)
    {
        static const char marks[2] = {};
        return reinterpret_cast<const Achievements::Achievement*>(&marks[i]);
    }

    Level& level;
    std::vector<std::string> entries;
    // Declared last and so destroyed first: the subscriptions end while `entries` is still there
    // for a callback to use.
    std::vector<Platform::Connection> connections;
};

// Level states as the log writes them.
const std::string Prepare = "0", Lose = "1", Win = "2", Game = "3";

class LevelTest : public ::testing::Test
{
protected:
    LevelTest()
    {
        std::vector<SheetEntry> rows;
        // Thirty levels, with 400 instead of 0 in the fourth cell when the id divides by 5. The
        // tests expect 5, 10 and 30 to be boss levels and 1 and 4 not to be, so their numbers
        // depend on this rule and on the last id.
        for (int id = 1; id <= 30; ++id)
            rows.push_back({std::to_string(id), std::to_string(10 + id), "3", id % 5 == 0 ? "400" : "0", "10",
                            "20", "40", "80", "70", "30", "0", "0", "5", "3"});
        provider.Import(rows);
        settings.SetAchievements(FlowLog::StartMark(), FlowLog::CompleteMark());
    }

    // Loads a new Level from the temporary folder, so a second call within a test acts as a
    // restart. It destroys the previous level; a reference returned earlier must not be used after
    // it.
    Level& Build()
    {
        // The old log must go first: it holds a reference to the old level, which the next line
        // destroys, and it would still be on the bus while the new level is built.
        log.reset();
        level = std::make_unique<Level>(settings, provider, temp.Folder(), analytics, scene);
        log = std::make_unique<FlowLog>(*level, *EventsBus::Instance());
        return *level;
    }
    // Affects a level only when called before Build, which reads the file. The text is put
    // together by hand, so a test can store values outside the valid range, such as level -7 with
    // -2 attempts.
    void SaveProgress(int levelNumber, int attempts)
    {
        const std::string json = "{\"Level\":" + std::to_string(levelNumber) +
                                 ",\"AttemptsOnLevel\":" + std::to_string(attempts) + "}";
        Saver::WriteEncoded(temp.Folder(), settings.SaveLoadSettings(), json);
    }
    // Reads the file again rather than asking the level, so a check on it proves what was written
    // and not just what is held in memory.
    LevelData Saved()
    {
        return Loader::LoadWithCrypto<LevelData>(temp.Folder(), settings.SaveLoadSettings());
    }

    // The order matters: scene is built from time and home from scene. Destruction runs backwards,
    // so the log goes before the level, and the level before the settings, rows and scene it was
    // built with.
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    LevelProvider provider;
    LevelSettings settings{SaveLoadSettings("Level")};
    std::unique_ptr<Level> level;
    std::unique_ptr<FlowLog> log;
};

TEST_F(LevelTest, FirstStartPlaysLevelOneAndSavesNothing)
{
    Level& l = Build();
    EXPECT_EQ(l.CurrentLevel(), 1);
    EXPECT_EQ(l.LevelState(), LevelState::Prepare);
    EXPECT_EQ(l.RemoteLevelSettings(), nullptr);
    l.StartLevel();
    ASSERT_NE(l.RemoteLevelSettings(), nullptr);
    EXPECT_EQ(l.RemoteLevelSettings()->Id(), "1");
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"started@" + Game, "startAchievement@" + Game}));
    EXPECT_FALSE(temp.Has("TGV2ZWw=.json"));
}

TEST_F(LevelTest, EveryFifthLevelAnnouncesItsBossBeforePlayStarts)
{
    SaveProgress(5, 0);
    Level& l = Build();
    // On a boss level the start stops halfway: the boss is announced, but the state stays Prepare
    // until InvokeLevelStartedEvent switches it to Game and sends the started callback.
    l.StartLevel();
    EXPECT_TRUE(l.IsBossLevel());
    EXPECT_EQ(l.LevelState(), LevelState::Prepare);
    EXPECT_EQ(log->Take(),
              (std::vector<std::string>{"bossPreparing@" + Prepare, "startAchievement@" + Prepare}));
    l.InvokeLevelStartedEvent();
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"started@" + Game}));
}

TEST_F(LevelTest, WinningSavesTheNextLevelAndKeepsTheWonNumberUntilTheNextStart)
{
    SaveProgress(4, 2);
    Level& l = Build();
    l.StartLevel();
    log->Take();
    l.CompleteLevel();
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"level:4:complete"}));
    // The win callback is not part of completing the level; it comes later, from SetWinStateLevel.
    EXPECT_EQ(log->Take(),
              (std::vector<std::string>{"completeAchievement@" + Win, "ended@" + Win, "rewarding@" + Win}));
    EXPECT_EQ(Saved().Level(), 5);
    EXPECT_EQ(Saved().AttemptsOnLevel(), 0);
    // The file is already at 5 while the level in memory still answers 4. The boss question
    // follows the number in memory, hence false although 5 is a boss level.
    EXPECT_EQ(l.CurrentLevel(), 4);
    EXPECT_FALSE(l.IsBossLevel());

    l.SetWinStateLevel();
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"win@" + Win}));
    l.StartLevel(); // the next level is a boss level
    EXPECT_EQ(l.CurrentLevel(), 5);
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"bossPreparing@" + Win, "startAchievement@" + Win}));
}

TEST_F(LevelTest, LossesCountAttemptsUntilTheLevelIsWon)
{
    SaveProgress(3, 0);
    Level& l = Build();
    for (int attempt = 1; attempt <= 2; ++attempt)
    {
        l.StartLevel();
        log->Take();
        l.LoseLevel();
        EXPECT_EQ(log->Take(), (std::vector<std::string>{"ended@" + Lose, "lose@" + Lose}));
        // The reset returns the state to Prepare but keeps the attempts, so the second round
        // brings the count from 1 to 2.
        l.ResetToDefault();
        EXPECT_EQ(log->Take(), (std::vector<std::string>{"reseted@" + Prepare}));
    }
    EXPECT_EQ(Saved().AttemptsOnLevel(), 2);
    EXPECT_EQ(Saved().Level(), 3);
    l.StartLevel();
    l.CompleteLevel();
    EXPECT_EQ(analytics.Names(),
              (std::vector<std::string>{"level:3:attempt:1", "level:3:attempt:2", "level:3:complete"}));
    EXPECT_EQ(Saved().AttemptsOnLevel(), 0);
}

TEST_F(LevelTest, EndingOutsideOfPlayOrTwiceInOneStepDoesNothing)
{
    Level& l = Build();
    l.CompleteLevel(); // still in Prepare
    l.LoseLevel();
    EXPECT_TRUE(log->Take().empty());
    l.StartLevel();
    log->Take();
    l.CompleteLevel();
    l.LoseLevel(); // the turret died in the same step as the last zombie
    l.CompleteLevel();
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"level:1:complete"}));
    EXPECT_EQ(log->Take(),
              (std::vector<std::string>{"completeAchievement@" + Win, "ended@" + Win, "rewarding@" + Win}));
    // The first ending moved the state out of Game, so the later calls change nothing: the saved
    // level went from 1 to 2, not to 3, and the loss added no attempt.
    EXPECT_EQ(Saved().Level(), 2);
    EXPECT_EQ(Saved().AttemptsOnLevel(), 0);
}

TEST_F(LevelTest, TheLastLevelRepeats)
{
    SaveProgress(30, 0);
    Level& l = Build();
    EXPECT_EQ(l.NextLevel(), 30);
    l.StartLevel();
    // Without this call the state would still be Prepare, where CompleteLevel does nothing and no
    // save would take place.
    l.InvokeLevelStartedEvent(); // level 30 is a boss level
    l.CompleteLevel();
    EXPECT_EQ(Saved().Level(), 30);
}

TEST_F(LevelTest, ASavedLevelOutsideTheRowsIsPulledBackIn)
{
    const struct
    {
        int saved;
        int attempts;
        // The nearest existing level is taken: 99 becomes the last one, 30, while 0 and -7 become
        // 1, and 12 stays as it is.
        int loaded;
    } cases[] = {{99, 4, 30}, {0, 0, 1}, {-7, -2, 1}, {12, 1, 12}};
    for (const auto& c : cases)
    {
        SaveProgress(c.saved, c.attempts);
        Level& l = Build();
        EXPECT_EQ(l.CurrentLevel(), c.loaded) << c.saved;
        EXPECT_GE(l.Data().AttemptsOnLevel(), 0);
        l.StartLevel();
        EXPECT_NE(l.RemoteLevelSettings(), nullptr) << c.saved;
    }
}

TEST_F(LevelTest, BeforeTheFirstStartTheBossQuestionIsAboutTheSavedLevel)
{
    const struct
    {
        int saved;
        bool boss;
    } cases[] = {{1, false}, {4, false}, {5, true}, {10, true}};
    for (const auto& c : cases)
    {
        SaveProgress(c.saved, 0);
        EXPECT_EQ(Build().IsBossLevel(), c.boss) << c.saved;
    }
}

TEST_F(LevelTest, AttemptsStopAtTheLargestCount)
{
    const int most = std::numeric_limits<int>::max();
    SaveProgress(3, most);
    Level& l = Build();
    l.StartLevel();
    // The count is already the largest int, and adding one would be signed overflow, which is
    // undefined in C++. The loss is still saved and reported, with the count unchanged.
    l.LoseLevel();
    EXPECT_EQ(l.Data().AttemptsOnLevel(), most);
    EXPECT_EQ(Saved().AttemptsOnLevel(), most);
    EXPECT_EQ(analytics.Names().back(), "level:3:attempt:" + std::to_string(most));
}

TEST_F(LevelTest, AFailedSaveIsLoggedPlayGoesOnAndTheNextSaveWritesEverything)
{
    // The sink below captures nothing, so it reaches the local list through this static pointer,
    // which points to a dead object once the test has ended.
    static std::vector<std::string>* errors = nullptr;
    std::vector<std::string> logged;
    errors = &logged;
    Platform::Log::SetSink(
        [](Platform::LogLevel level, std::string_view m)
        {
            if (level == Platform::LogLevel::Error) errors->emplace_back(m);
        });
    // Takes the sink away however the test is left, also when the ASSERT below returns early.
    // Being declared after `logged`, it runs before that list is destroyed.
    struct RestoreSink
    {
        ~RestoreSink() { Platform::Log::SetSink(nullptr); }
    } restore;

    Level& l = Build();
    const std::filesystem::path blocked = temp.Folder().Path() / "TGV2ZWw=.json";
    std::filesystem::create_directory(blocked); // a directory where the save goes
    l.StartLevel();
    log->Take();
    EXPECT_NO_THROW(l.LoseLevel());
    EXPECT_EQ(l.LevelState(), LevelState::Lose);
    EXPECT_EQ(log->Take(), (std::vector<std::string>{"ended@" + Lose, "lose@" + Lose}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("not saved"), std::string::npos) << logged[0];

    // With the way free again, the next loss writes the count held in memory: 1 from the failed
    // save plus 1 makes 2.
    std::filesystem::remove(blocked);
    l.ResetToDefault();
    l.StartLevel();
    l.LoseLevel();
    EXPECT_EQ(Saved().AttemptsOnLevel(), 2); // the attempt whose save failed is in it too
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(LevelTest, ProgressSurvivesARestart)
{
    Level& l = Build();
    l.StartLevel();
    l.CompleteLevel();
    l.PrepareToRestart();
    EXPECT_EQ(log->Take().back(), "restartPreparing@" + Win);
    l.Restart();
    EXPECT_TRUE(scene.ReloadPending());

    Level& rebuilt = Build(); // what the reloaded scene's container does
    EXPECT_EQ(rebuilt.LevelState(), LevelState::Prepare);
    EXPECT_EQ(rebuilt.CurrentLevel(), 2);
}

} // namespace
} // namespace Veltmoor
