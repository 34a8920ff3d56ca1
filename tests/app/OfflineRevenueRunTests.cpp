// Time away end to end through the built game: a run past level 1, a quit, and a start an hour later by
// --advance-clock shows the offer of the capped revenue, unpaid if the player quits under it; taken after
// the next hour away it lands in the saved purse; a start without the flag finds no time away.
#include "content/screens/OfflineRevenue.h"
#include "game/foundation/CurrencyType.h"
#include "tests/app/SavedRecords.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace Veltmoor
{
using Platform::Testing::TempDir;
using Testing::SavedBalance;
using Testing::SavedRecord;

namespace
{
nlohmann::json ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The offline-revenue rate (gold a minute) of gold row `id` in the shipped sheet.
float RateOfRow(int id)
{
    std::ifstream in(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data/balance/Gold.csv");
    std::string line;
    std::getline(in, line); // the header; the rate is the last column
    while (std::getline(in, line))
        if (line.rfind(std::to_string(id) + ",", 0) == 0) return std::stof(line.substr(line.rfind(',') + 1));
    return -1;
}

Platform::Testing::CommandRun RunGame(const std::filesystem::path& data, const std::string& options)
{
    return Platform::Testing::RunCommand(std::string(VELTMOOR_EXE) + " --headless --seed 1 --data-dir '" +
                                         data.string() + "' " + options);
}
} // namespace

TEST(OfflineRevenueRun, AnHourAwayOffersTheCappedRevenueAndTheTakeLandsInTheSavedPurse)
{
    TempDir temp;
    const std::filesystem::path data = temp.Path() / "data";
    const std::filesystem::path dump = temp.Path() / "dump.json";
    const auto played = RunGame(data, "--bot --frames 4000");
    ASSERT_EQ(played.status, 0) << played.output;
    ASSERT_GE(SavedRecord(data, "Level").value("Level", 0), 2) << "the offer opens from level 2";
    const long long purse = SavedBalance(SavedRecord(data, "Currencies"), CurrencyType::Gold);

    const auto back = RunGame(data, "--frames 20 --advance-clock 3600 --dump-state '" + dump.string() + "'");
    ASSERT_EQ(back.status, 0) << back.output;
    const nlohmann::json shown = ReadJson(dump);
    const int cap =
        ReadJson(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data/settings/OfflineTimerSettings.json")
            .value("maxOfflineMin", 0);
    ASSERT_LT(cap, 60) << "an hour must reach past the cap";
    const float rate = RateOfRow(shown["upgrades"].value("OfflineRevenue", 0));
    ASSERT_GT(rate, 0);
    const int capped = static_cast<int>(std::ceil(rate * static_cast<float>(cap)));
    EXPECT_EQ(shown["screen"], "start");
    EXPECT_EQ(shown["offline"]["offeredGold"], capped);
    EXPECT_GE(shown["offline"]["pendingSeconds"].get<int>(), 3600);
    EXPECT_EQ(SavedBalance(SavedRecord(data, "Currencies"), CurrencyType::Gold), purse)
        << "offered, not paid";

    // Quitting under the card leaves it unpaid and the next absence counts from the quit: another hour
    // away, and this time the card is taken.
    const std::filesystem::path script = temp.Path() / "take.jsonl";
    std::ofstream(script) << R"({"frame":5,"press":")" << Screens::OfflineRevenue::TakePath << "\"}\n";
    const auto took = RunGame(data, "--frames 10 --advance-clock 3600 --script '" + script.string() +
                                        "' --dump-state '" + dump.string() + "'");
    ASSERT_EQ(took.status, 0) << took.output;
    EXPECT_EQ(ReadJson(dump)["offline"]["offeredGold"], 0);
    EXPECT_EQ(SavedBalance(SavedRecord(data, "Currencies"), CurrencyType::Gold), purse + capped);

    // The runs follow each other on the folder's own clock: without the flag nobody has been away.
    const auto again = RunGame(data, "--frames 10 --dump-state '" + dump.string() + "'");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadJson(dump)["offline"]["offeredGold"], 0);
    EXPECT_LT(ReadJson(dump)["offline"]["pendingSeconds"].get<int>(), 60);
    EXPECT_EQ(SavedBalance(SavedRecord(data, "Currencies"), CurrencyType::Gold), purse + capped);
}

} // namespace Veltmoor
