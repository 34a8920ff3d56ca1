// Bonuses over whole seeded runs with the bot: a test data set where every level sends a box whenever
// the rule allows one, and every bonus weighs the same. A run ends at the first boss level (at most
// twelve boxes before it), so two seeds are played side by side; between them the turret has taken a
// pickup of each of the eight kinds.
#include "game/foundation/BonusType.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

TEST(BonusRun, WithEveryLevelSendingBoxesTwoSeededBotRunsTakeAPickupOfEachKind)
{
    const fs::path dir = fs::temp_directory_path() / ("veltmoor-bonus-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(VELTMOOR_SOURCE_DIR) / "data", dir / "shipped", fs::copy_options::recursive);
    SetColumn(dir / "shipped" / "balance" / "Level.csv", "BonusDropChance", "100");
    SetColumn(dir / "shipped" / "balance" / "Level.csv", "EnemiesOnLevel", "4"); // short levels
    SetColumn(dir / "shipped" / "balance" / "Bonuses.csv", "DropChance", "10");
    std::string command;
    for (const int seed : {1, 4})
        command += "VELTMOOR_DATA=" + (dir / "shipped").string() + " " + VELTMOOR_EXE +
                   " --headless --frames 8000 --seed " + std::to_string(seed) + " --bot --data-dir " +
                   (dir / ("saves" + std::to_string(seed))).string() + " --dump-state " +
                   (dir / ("state" + std::to_string(seed) + ".json")).string() + " & ";
    command += "wait";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::map<std::string, int> taken;
    for (const int seed : {1, 4})
    {
        std::ifstream in(dir / ("state" + std::to_string(seed) + ".json"));
        ASSERT_TRUE(in) << "seed " << seed;
        const nlohmann::json state = nlohmann::json::parse(in);
        const nlohmann::json& bonuses = state["bonuses"];
        int run = 0;
        for (const std::string_view kind : Veltmoor::BonusTypeNames)
        {
            const int count = bonuses["collected"][std::string(kind)];
            taken[std::string(kind)] += count;
            run += count;
        }
        EXPECT_GE(run, 8) << "seed " << seed;
        EXPECT_LE(run, bonuses["boxesBroken"].get<int>()) << "seed " << seed;
        EXPECT_LE(bonuses["boxesBroken"].get<int>(), bonuses["boxesSpawned"].get<int>()) << "seed " << seed;
        EXPECT_GE(state["level"]["number"].get<int>(), 2) << "seed " << seed << " won levels on the way";
        EXPECT_TRUE(state["secondTurret"].is_boolean());
        EXPECT_GE(state["smallCannons"].get<int>(), 0);
    }
    for (const std::string_view kind : Veltmoor::BonusTypeNames)
        EXPECT_GE(taken[std::string(kind)], 1) << kind;
    fs::remove_all(dir);
}
