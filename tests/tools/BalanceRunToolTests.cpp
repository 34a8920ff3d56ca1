// The balance run as a designer starts it: rows per attempt and a finished chart, the same rows for the same
// seed, balance rows from another folder, and plain errors for a wrong command line or folder.
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Veltmoor::Platform::Testing::RunCommand;
using Veltmoor::Platform::Testing::TempDir;

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::vector<std::string>> ReadCsv(const fs::path& file)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(ReadFile(file));
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');)
            cells.push_back(cell);
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        rows.push_back(cells);
    }
    return rows;
}

// A PNG's width and height stand in its header at bytes 16 and 20.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

Veltmoor::Platform::Testing::CommandRun RunTool(const std::string& args)
{
    return RunCommand(std::string(VELTMOOR_BALANCE_RUN_EXE) + " " + args);
}

// Twelve attempts from a fresh save, twice with one seed: a row each, the levels won one after another from
// level 1 past the first boss, the boss levels marked, the purse and the purchases adding up, the chart a
// picture of its full size, and the second run writing the very same rows. (Attempts rather than levels won:
// the bot needs dozens of tries at the second boss, longer than a test may take.)
TEST(BalanceRunTool, TwelveAttemptsWriteARowEachAChartAndRepeatForOneSeed)
{
    TempDir dir;
    const fs::path first = dir.Path() / "first.csv", second = dir.Path() / "second.csv";
    // Both at once, to halve the wait; each reports its own status.
    const std::string tool = VELTMOOR_BALANCE_RUN_EXE;
    const auto run = RunCommand("{ " + tool + " --attempts 12 --seed 3 --quiet --out " + second.string() +
                                " & other=$!; " + tool + " --attempts 12 --seed 3 --out " + first.string() +
                                "; mine=$?; wait $other; echo \"status $mine $?\"; }");
    ASSERT_NE(run.output.find("status 0 0"), std::string::npos) << run.output;
    const auto rows = ReadCsv(first);
    ASSERT_EQ(rows.size(), 13u) << run.output;
    const std::vector<std::string>& header = rows[0];
    ASSERT_EQ(header.size(), 14u);
    EXPECT_EQ(header[1], "level");
    std::set<int> won;
    bool boughtBeforeTheBoss = false;
    long long previousPurse = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
    {
        const auto& r = rows[i];
        ASSERT_EQ(r.size(), header.size()) << i;
        const int level = std::stoi(r[1]);
        EXPECT_EQ(r[2], level % 5 == 0 ? "yes" : "no") << "row " << i;
        EXPECT_GT(std::stod(r[4]), 0.0) << "row " << i;
        if (r[3] == "won") won.insert(level);
        if (level < 5 && !r[9].empty()) boughtBeforeTheBoss = true;
        // The purse moves only by the gold earned and what the break's purchases cost.
        const long long earned = std::stoll(r[6]), purse = std::stoll(r[7]);
        EXPECT_LE(purse, previousPurse + earned) << "row " << i;
        if (r[9].empty())
        {
            EXPECT_EQ(purse, previousPurse + earned) << "row " << i << ": nothing was bought";
        }
        previousPurse = purse;
    }
    ASSERT_GE(won.size(), 6u) << run.output;
    EXPECT_EQ(*won.begin(), 1);
    EXPECT_EQ(*won.rbegin(), static_cast<int>(won.size())) << "a level was skipped";
    EXPECT_TRUE(won.contains(5)) << "the bot, buying between levels, did not beat the first boss";
    EXPECT_TRUE(boughtBeforeTheBoss);
    EXPECT_GT(std::stoll(rows.back()[8]), 0) << "the boss levels pay crystals";

    const std::string chart = ReadFile(dir.Path() / "first.png");
    ASSERT_GT(chart.size(), 24u) << "no chart beside the CSV";
    EXPECT_EQ(chart.substr(1, 3), "PNG");
    EXPECT_EQ(BigEndian(chart, 16), 720u);
    EXPECT_EQ(BigEndian(chart, 20), 1280u);

    EXPECT_EQ(ReadFile(second), ReadFile(first));
}

// A refreshed sheet is tried from its own folder: a level row that asks for many more zombies makes level 1
// take longer; files the folder lacks come from the shipped data, and the shipped data is left alone.
TEST(BalanceRunTool, ReadsTheBalanceRowsFromTheGivenFolder)
{
    TempDir dir;
    const fs::path shipped = fs::path(VELTMOOR_SOURCE_DIR) / "data" / "balance";
    const std::string levels = ReadFile(shipped / "Level.csv");
    ASSERT_EQ(RunTool("--levels 1 --quiet --out " + (dir.Path() / "shipped.csv").string()).status, 0);
    // Twice the zombies on every level.
    std::istringstream in(levels);
    std::ostringstream out;
    std::string line;
    std::getline(in, line);
    out << line << '\n';
    while (std::getline(in, line))
    {
        const auto comma = line.find(',');
        const auto next = line.find(',', comma + 1);
        ASSERT_NE(next, std::string::npos) << line;
        out << line.substr(0, comma + 1) << std::stoi(line.substr(comma + 1, next - comma - 1)) * 2
            << line.substr(next) << '\n';
    }
    fs::create_directories(dir.Path() / "sheet");
    std::ofstream(dir.Path() / "sheet" / "Level.csv", std::ios::binary) << out.str();
    const auto run = RunTool("--levels 1 --balance " + (dir.Path() / "sheet").string() + " --out " +
                             (dir.Path() / "sheet.csv").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Gold.csv is not in"), std::string::npos) << run.output;
    const auto base = ReadCsv(dir.Path() / "shipped.csv");
    const auto tried = ReadCsv(dir.Path() / "sheet.csv");
    ASSERT_GE(base.size(), 2u);
    ASSERT_GE(tried.size(), 2u);
    EXPECT_GT(std::stoi(tried.back()[5]), std::stoi(base.back()[5])) << "more zombies were killed";
    EXPECT_EQ(ReadFile(shipped / "Level.csv"), levels);
}

// Ctrl-C during a long run: the run stops between frames, the rows already written stay whole, the chart is
// drawn from them, and the exit status tells it was interrupted.
TEST(BalanceRunTool, CtrlCKeepsTheRowsWrittenAndDrawsTheChart)
{
    TempDir dir;
    const fs::path csv = dir.Path() / "rows.csv", log = dir.Path() / "log.txt";
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execl(VELTMOOR_BALANCE_RUN_EXE, VELTMOOR_BALANCE_RUN_EXE, "--levels", "100", "--out", csv.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Once the first row (after the header) is there.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (ReadCsv(csv).size() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(pid, SIGINT);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << ReadFile(log);
    EXPECT_EQ(WEXITSTATUS(status), 130) << ReadFile(log);
    const auto rows = ReadCsv(csv);
    ASSERT_GE(rows.size(), 2u) << ReadFile(log);
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), rows[0].size()) << "a row cut short";
    EXPECT_EQ(ReadFile(csv).back(), '\n');
    EXPECT_TRUE(fs::exists(dir.Path() / "rows.png"));
    EXPECT_NE(ReadFile(log).find("stopped by a signal"), std::string::npos) << ReadFile(log);
}

TEST(BalanceRunTool, AWrongCommandLineOrFolderIsNamedAndWritesNothing)
{
    TempDir dir;
    const fs::path csv = dir.Path() / "rows.csv";
    struct Case
    {
        std::string args;
        int status;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"--levels 0", 2, "--levels needs a whole number"},
        {"--budget -1", 2, "--budget needs a number of seconds"},
        {"--bogus", 2, "unknown option '--bogus'"},
        {"--balance " + (dir.Path() / "missing").string(), 1, "is not a folder"},
        {"--balance " + dir.Path().string(), 1, "holds no .csv file"},
        {"--saves " + (dir.Path() / "missing").string(), 1, "is not a folder"},
    };
    for (const Case& c : cases)
    {
        const auto run = RunTool(c.args + " --levels 1 --out " + csv.string());
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
        EXPECT_FALSE(fs::exists(csv)) << c.args;
    }
}

} // namespace
