// The level loop from one level to the next as a player goes through it: ten levels in a row with the
// bot, a loss through the second chance by scripted presses, and runs killed at random moments; each
// checked through what the saves hold.
#include "app/Bot.h"
#include "content/screens/LevelEnd.h"
#include "content/screens/SecondChance.h"
#include "game/economy/CurrenciesVault.h"
#include "game/foundation/Crypto.h"
#include "game/level/Level.h"
#include "game/level/ScoreCounter.h"
#include "game/player/Player.h"
#include "tests/app/SavedRecords.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Veltmoor
{
using nlohmann::json;
using Platform::Testing::TempDir;
using Testing::Launch;
using Testing::SavedBalance;
using Testing::SavedRecord;

namespace
{
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

nlohmann::json ReadDump(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// What the loader prints about a save it could not use, however it goes on.
constexpr const char* UnusableSave = "save file '";

// Starts the bot on `data` without a frame limit, everything it prints going to `log`.
pid_t StartBot(const std::filesystem::path& data, const std::filesystem::path& log)
{
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execl(VELTMOOR_EXE, VELTMOOR_EXE, "--headless", "--bot", "--seed", "3", "--data-dir", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}
} // namespace

// Ten levels in a row through the real screens, the two boss levels among them. The turret cannot be
// crushed, so the run is about the loop and not the bot's aim: each win leaves the next level, the score
// carried on with its best, and the purse in the saves as the game holds them, and another start reads
// them back.
TEST(LevelLoop, TenLevelsInARowEachSaveTheLevelTheScoreAndThePurse)
{
    constexpr int Levels = 10;
    constexpr int MaxFrames = 60000;
    TempDir saves;
    struct Held
    {
        int score = 0, best = 0;
        long long gold = 0, crystals = 0;
    } held;
    {
        Launch run(saves.Path());
        App::Bot bot;
        int won = 0, frames = 0;
        for (; frames < MaxFrames && won < Levels; ++frames)
        {
            Platform::Container& services = *run.Game().Context().Container();
            services.Resolve<Player>().SetGodMode(true);
            const Level& level = services.Resolve<Level>();
            const ScoreCounter& score = services.Resolve<ScoreCounter>();
            CurrenciesVault& vault = services.Resolve<CurrenciesVault>();
            if (level.LevelState() == LevelState::Win && level.Data().Level() == won + 2)
            {
                ++won;
                SCOPED_TRACE("level " + std::to_string(won) + " won");
                EXPECT_EQ(SavedRecord(saves.Path(), "Level"),
                          (json{{"Level", won + 1}, {"AttemptsOnLevel", 0}}));
                EXPECT_EQ(SavedRecord(saves.Path(), "Score"),
                          (json{{"Score", score.Score()}, {"BestScore", score.BestScore()}}));
                EXPECT_GT(score.Score(), held.score) << "a won level carries the score on";
                EXPECT_EQ(score.BestScore(), score.Score()) << "nothing was lost, so each win is the best";
                const json purse = SavedRecord(saves.Path(), "Currencies");
                EXPECT_EQ(SavedBalance(purse, CurrencyType::Gold), vault.GetCurrency(CurrencyType::Gold));
                EXPECT_EQ(SavedBalance(purse, CurrencyType::Crystals),
                          vault.GetCurrency(CurrencyType::Crystals));
                if (won % Level::BossEvery == 0)
                {
                    EXPECT_GT(vault.GetCurrency(CurrencyType::Crystals), held.crystals)
                        << "a boss pays crystals";
                }
                held = {score.Score(), score.BestScore(), vault.GetCurrency(CurrencyType::Gold),
                        vault.GetCurrency(CurrencyType::Crystals)};
            }
            bot.Act(run.Engine(), run.Game());
            run.Engine().RunFrame();
        }
        ASSERT_EQ(won, Levels) << "after " << frames << " frames";
        // Coins of the last win may still be landing: the purse as this run leaves it.
        CurrenciesVault& vault = run.Game().Context().Container()->Resolve<CurrenciesVault>();
        held.gold = vault.GetCurrency(CurrencyType::Gold);
        held.crystals = vault.GetCurrency(CurrencyType::Crystals);
    }
    const json purse = SavedRecord(saves.Path(), "Currencies");
    EXPECT_EQ(SavedBalance(purse, CurrencyType::Gold), held.gold);
    EXPECT_GT(held.gold, 0);

    Launch again(saves.Path());
    Platform::Container& services = *again.Game().Context().Container();
    EXPECT_EQ(again.CurrentLevel().Data().Level(), Levels + 1);
    EXPECT_EQ(again.CurrentLevel().Data().AttemptsOnLevel(), 0);
    EXPECT_EQ(services.Resolve<ScoreCounter>().Score(), held.score);
    EXPECT_EQ(services.Resolve<ScoreCounter>().BestScore(), held.best);
    EXPECT_EQ(services.Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Gold), held.gold);
    EXPECT_EQ(services.Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Crystals), held.crystals);
}

// A hit opens the second chance over the frozen game; a refusal, or a life used and then a second hit,
// which loses at once, plays the lose screen, and its button goes back to the start area with the attempt
// saved. Pressed by a script as a player presses, seen through the dump at a few frames on the way.
TEST(LevelLoop, ALossThroughTheSecondChanceEndsOnTheStartAreaWithTheAttemptCounted)
{
    struct Seen
    {
        int frame;
        const char* screen;
        const char* state;
    };
    struct Case
    {
        const char* name;
        int lives; // in the purse at the start
        std::string script;
        std::vector<Seen> seen; // the last at the end of the run
    };
    auto press = [](int frame, const char* path)
    { return "{\"frame\":" + std::to_string(frame) + ",\"press\":\"" + path + "\"}\n"; };
    // With seed 5 and nobody steering, the first zombie reaches the turret before frame 550 and, after a
    // continue, again before frame 1000 (with the slow motion of a lifted finger switched off in a copy of
    // the shipped data, so the waves keep their pace). A press on an element not shown fails the run, so each
    // press also shows its screen was there: a second offer after the continue would leave no lose menu.
    const std::string start = "{\"frame\":5,\"down\":[0.5,0.4]}\n{\"frame\":6,\"up\":true}\n";
    const Case cases[] = {
        {"refused",
         0,
         start + press(700, Screens::SecondChance::RefusePath) + press(900, Screens::LevelEnd::TryAgainPath),
         {{690, "secondChance", "Game"}, {1100, "start", "Prepare"}}},
        {"a life, then a second hit",
         1,
         start + press(700, Screens::SecondChance::UseLifePath) +
             press(1200, Screens::LevelEnd::TryAgainPath),
         {{780, "play", "Game"}, {1400, "start", "Prepare"}}},
    };
    for (const Case& c : cases)
        for (const Seen& seen : c.seen)
        {
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(seen.frame));
            TempDir dir;
            const auto data = dir.Path() / "data";
            Testing::SkipTutorial(data); // a new player's first level offers no second chance
            std::ofstream(data / (Crypto::EncodeBase64("Currencies") + ".json"), std::ios::binary)
                << Crypto::EncodeBase64(R"({"Currencies":[{"CurrencyType":2,"Currency":)" +
                                        std::to_string(c.lives) + "}]}");
            std::ofstream(dir.Path() / "script.jsonl") << c.script;
            const auto shipped = dir.Path() / "shipped";
            std::filesystem::copy(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data", shipped,
                                  std::filesystem::copy_options::recursive);
            std::ofstream(shipped / "settings" / "TimeDilationSettings.json")
                << R"({"minTimeScale": 1, "maxTimeScale": 1, "duration": 5})";
            const auto run = Platform::Testing::RunCommand(
                "VELTMOOR_DATA=" + shipped.string() + " " + std::string(VELTMOOR_EXE) +
                " --headless --seed 5 --frames " + std::to_string(seen.frame) + " --data-dir " +
                data.string() + " --script " + (dir.Path() / "script.jsonl").string() + " --dump-state " +
                (dir.Path() / "state.json").string());
            ASSERT_EQ(run.status, 0) << run.output;
            const json dump = ReadDump(dir.Path() / "state.json");
            EXPECT_EQ(dump["screen"], seen.screen) << dump.dump();
            EXPECT_EQ(dump["level"], (json{{"number", 1}, {"state", seen.state}}));
            if (&seen != &c.seen.back()) continue;
            EXPECT_EQ(SavedRecord(data, "Level"), (json{{"Level", 1}, {"AttemptsOnLevel", 1}}));
            EXPECT_EQ(SavedRecord(data, "Score"), (json{{"Score", 0}, {"BestScore", 0}}));
            EXPECT_EQ(SavedBalance(SavedRecord(data, "Currencies"), CurrencyType::Life), 0);
        }
}

// The bot killed outright at random moments, restarted each time on the same folder: at start-up, in
// play, and just after a level's record changed, amid the writes a won or lost level makes. Each start
// loads what the last kill left without a complaint, and the level reached never goes back.
TEST(LevelLoop, BotRunsKilledAtRandomMomentsLeaveSavesThatLoadAndKeepEveryCompletedLevel)
{
    using namespace std::chrono;
    constexpr int Kills = 20;
    constexpr int AfterASaveEvery = 5; // the other runs are killed some time after their start
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> sinceStart(150, 2500);
    std::uniform_int_distribution<int> sinceSave(0, 250);
    TempDir temp;
    const auto data = temp.Path() / "data";
    int reached = 1;
    for (int kill = 0; kill < Kills; ++kill)
    {
        SCOPED_TRACE("run " + std::to_string(kill + 1));
        const auto log = temp.Path() / ("run" + std::to_string(kill + 1) + ".log");
        const json before = SavedRecord(data, "Level");
        const auto started = steady_clock::now();
        const pid_t pid = StartBot(data, log);
        ASSERT_GT(pid, 0);
        if (kill % AfterASaveEvery == AfterASaveEvery - 1)
        {
            json now = before;
            while (now == before && steady_clock::now() < started + seconds(60))
            {
                std::this_thread::sleep_for(milliseconds(5));
                now = SavedRecord(data, "Level");
                ASSERT_FALSE(now.is_discarded()) << "a save read half written";
            }
            std::this_thread::sleep_for(milliseconds(sinceSave(random)));
        }
        else
            std::this_thread::sleep_until(started + milliseconds(sinceStart(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const std::string printed = ReadFile(log);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended by itself:\n"
                                                                        << printed;
        EXPECT_EQ(printed.find(UnusableSave), std::string::npos) << printed;
        for (const char* record : {"Level", "Score", "Currencies", "Upgrades", "Localization"})
            EXPECT_FALSE(SavedRecord(data, record).is_discarded()) << record;
        if (const json level = SavedRecord(data, "Level"); level.is_object())
        {
            EXPECT_GE(level.value("Level", 0), reached) << "a completed level was lost";
            reached = std::max(reached, level.value("Level", 0));
        }
    }
    EXPECT_GT(reached, 1) << "no run lasted to the end of a level";

    // A last start loads all of it and clears what the kills left half done.
    const auto run = Platform::Testing::RunCommand(std::string(VELTMOOR_EXE) +
                                                   " --headless --frames 2 --data-dir " + data.string() +
                                                   " --dump-state " + (temp.Path() / "state.json").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find(UnusableSave), std::string::npos) << run.output;
    EXPECT_EQ(ReadDump(temp.Path() / "state.json")["level"]["number"], reached);
    for (const std::string& name : TempDir::List(data))
        EXPECT_TRUE(name.ends_with(".json") || name == "analytics.log") << name;
}

} // namespace Veltmoor
