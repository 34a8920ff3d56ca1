// Bonuses over a whole seeded run with the bot: a test data set where every level sends a box whenever
// the rule allows one, and every bonus weighs the same; by the boss level the turret has taken a pickup
// of each of the eight kinds.
#include "game/bonuses/BonusType.h"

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
namespace fs = std::filesystem;

// Rewrites the cells of `column` in every row of the CSV `file` with `value`.
void SetColumn(const fs::path& file, const std::string& column, const std::string& value)
{
    std::ifstream in(file);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);)
    {
        std::vector<std::string> cells;
        std::stringstream s(line);
        for (std::string cell; std::getline(s, cell, ',');)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    in.close();
    ASSERT_FALSE(rows.empty());
    std::size_t at = 0;
    while (at < rows[0].size() && rows[0][at] != column)
        ++at;
    ASSERT_LT(at, rows[0].size()) << column;
    std::ofstream out(file);
    for (std::size_t r = 0; r < rows.size(); ++r)
    {
        if (r > 0 && at < rows[r].size()) rows[r][at] = value;
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            out << (c ? "," : "") << rows[r][c];
        out << "\n";
    }
}
} // namespace

TEST(BonusRun, EveryLevelSendingBoxesTheBotTakesAPickupOfEachKindBeforeTheBossLevel)
{
    const fs::path dir = fs::temp_directory_path() / ("veltmoor-bonus-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(VELTMOOR_SOURCE_DIR) / "data", dir / "shipped", fs::copy_options::recursive);
    SetColumn(dir / "shipped" / "balance" / "Level.csv", "BonusDropChance", "100");
    SetColumn(dir / "shipped" / "balance" / "Level.csv", "EnemiesOnLevel", "4"); // short levels
    SetColumn(dir / "shipped" / "balance" / "Bonuses.csv", "DropChance", "10");
    const std::string command = "VELTMOOR_DATA=" + (dir / "shipped").string() + " " + VELTMOOR_EXE +
                                " --headless --frames 8000 --seed 3 --bot --data-dir " +
                                (dir / "saves").string() + " --dump-state " + (dir / "state.json").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir / "state.json");
    const nlohmann::json state = nlohmann::json::parse(in);

    const nlohmann::json& bonuses = state["bonuses"];
    int taken = 0;
    for (const std::string_view kind : Veltmoor::BonusTypeNames)
    {
        const int count = bonuses["collected"][std::string(kind)];
        EXPECT_GE(count, 1) << kind;
        taken += count;
    }
    EXPECT_LE(taken, bonuses["boxesBroken"].get<int>());
    EXPECT_LE(bonuses["boxesBroken"].get<int>(), bonuses["boxesSpawned"].get<int>());
    EXPECT_TRUE(state["secondTurret"].is_boolean());
    fs::remove_all(dir);
}
