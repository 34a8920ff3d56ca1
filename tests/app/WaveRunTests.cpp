// A whole wave, headless, as a designer's script drives it: one tap starts level 1, and after 1,200
// frames the state dump shows the wave at work within the arena.
#include "tests/e2e/GameLaunch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The cells of row `id` of the shipped level sheet, by column name.
nlohmann::json LevelRow(const std::string& id)
{
    std::ifstream in(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "balance" / "Level.csv");
    std::string line;
    std::vector<std::string> names;
    auto split = [](const std::string& text)
    {
        std::vector<std::string> cells;
        std::stringstream s(text);
        for (std::string cell; std::getline(s, cell, ',');)
            cells.push_back(cell);
        return cells;
    };
    std::getline(in, line);
    names = split(line);
    while (std::getline(in, line))
    {
        const std::vector<std::string> cells = split(line);
        if (cells.empty() || cells[0] != id) continue;
        nlohmann::json row;
        for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i)
            row[names[i]] = std::stoi(cells[i]);
        return row;
    }
    return {};
}
} // namespace

TEST(WaveRun, OneTapSendsTheWaveUpToItsCapAndEveryBodyStaysInTheArena)
{
    const auto dir = std::filesystem::temp_directory_path() / ("veltmoor-wave-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Veltmoor::Testing::SkipTutorial(dir /
                                    "data"); // a new player's first level has no second chance to wait on
    std::ofstream(dir / "tap.jsonl") << "{\"frame\":5,\"down\":[0.5,0.6]}\n{\"frame\":6,\"up\":true}\n";
    // With the finger lifted the game runs in slow motion (a fifth of its speed), hence the long run.
    const std::string command = std::string(VELTMOOR_EXE) + " --headless --frames 2400 --seed 3 --data-dir " +
                                (dir / "data").string() + " --script " + (dir / "tap.jsonl").string() +
                                " --dump-state " + (dir / "state.json").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir / "state.json");
    const nlohmann::json state = nlohmann::json::parse(in);

    const nlohmann::json row = LevelRow("1");
    ASSERT_FALSE(row.is_null());
    EXPECT_EQ(state["level"]["number"], 1);
    EXPECT_EQ(state["level"]["state"], "Game");
    const nlohmann::json& enemies = state["enemies"];
    EXPECT_GE(enemies["spawned"].get<int>(), row["MaxOnScreen"].get<int>());
    EXPECT_GE(enemies["live"].get<int>(), 1);
    EXPECT_EQ(state["bodies"]["outOfArena"], 0);
    // Level 1 draws only the two smallest sizes (stacks of 1 and of 3 kills), EnemiesOnLevel times.
    ASSERT_EQ(row["Drop3"], 0);
    ASSERT_EQ(row["Drop4"], 0);
    const int drawn = row["EnemiesOnLevel"];
    const int target = enemies["target"];
    EXPECT_GE(target, drawn);
    EXPECT_LE(target, 3 * drawn);
    EXPECT_EQ((target - drawn) % 2, 0) << "every Size2 drawn adds two kills to a Size1's one";
    std::filesystem::remove_all(dir);
}
