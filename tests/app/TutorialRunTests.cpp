// A new player's first run, headless, with the bot playing: the tutorial goes through its stages and the
// analytics log holds the level events in the order they happened.
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

std::vector<std::string> EventNames(const std::filesystem::path& log)
{
    std::vector<std::string> names;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        names.push_back(line.substr(line.find('\t') + 1));
    return names;
}

TEST(TutorialRun, ANewPlayerIsGuidedToCompleteAndTheLevelEventsAreLoggedInOrder)
{
    Platform::Testing::TempDir dir;
    const auto data = dir.Path() / "data";
    const auto run = Platform::Testing::RunCommand(
        std::string(VELTMOOR_EXE) + " --headless --frames 9000 --seed 3 --bot --data-dir " + data.string() +
        " --dump-state " + (dir.Path() / "state.json").string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(dir.Path() / "state.json");
    const nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["tutorialStage"], "Complete")
        << "the first level ended, the gold paid the first upgrade, and that upgrade ended the tutorial";
    EXPECT_GT(dump["level"]["number"].get<int>(), 1);
    EXPECT_EQ(dump["paused"], false);
    EXPECT_EQ(dump["settings"], (nlohmann::json{{"music", true}, {"sounds", true}, {"haptic", true}}));
    EXPECT_EQ(dump["notificationsScheduled"], 0) << "nobody left the app";
    // The run may end under a second-chance offer (frozen) but never on a stopped clock otherwise.
    if (dump["screen"] != "secondChance")
    {
        EXPECT_GT(dump["timeScale"].get<float>(), 0.0f) << dump["screen"];
    }

    // The first level of a new player has no second chance: its loss is the first event after the load,
    // and every completion follows the level before it.
    const std::vector<std::string> events = EventNames(data / "analytics.log");
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "game_loaded");
    EXPECT_EQ(events[1], "level:1:attempt:1");
    int next = 1;
    for (std::size_t i = 2; i < events.size(); ++i)
    {
        if (events[i].rfind("level:", 0) != 0) continue;
        EXPECT_EQ(events[i], "level:" + std::to_string(next) + ":complete") << "event " << i;
        ++next;
    }
    EXPECT_GT(next, 1) << "at least level 1 was won";
}

} // namespace
} // namespace Veltmoor
