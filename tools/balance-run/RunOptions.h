#pragma once
// The command line of the balance run: how far to play, from which save and balance rows, and where the
// rows and the chart go. Parsed without side effects so a bad flag is reported before anything starts.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Veltmoor::Tools
{

struct RunOptions
{
    /// Stop once this many levels have been won (0: no limit, then the budget ends the run).
    int levels = 0;
    /// Stop once this many attempts, won or lost, have ended (0: no limit).
    int attempts = 0;
    /// Stop after this many seconds of wall time (0: no limit).
    double budgetSeconds = 0;
    std::uint64_t seed = 1;
    /// Shipped data (balance/ and settings/).
    std::filesystem::path dataRoot;
    /// Balance rows to try in place of the shipped ones; empty: the shipped ones.
    std::filesystem::path balanceDir;
    /// A save folder to start from (copied, never written); empty: a fresh save.
    std::filesystem::path saves;
    std::filesystem::path csv = "balance-run.csv";
    /// Empty: beside the CSV, with the same name and .png.
    std::filesystem::path chart;
    bool quiet = false;
    bool help = false;

    std::filesystem::path ChartPath() const;
};

struct RunOptionsResult
{
    std::optional<RunOptions> options;
    std::string error; // one line saying what is wrong
};

/// Reads the arguments (without the program name); `defaultData` is the shipped data without --data.
RunOptionsResult ParseRunOptions(const std::vector<std::string>& arguments,
                                 std::filesystem::path defaultData);
std::string RunUsage();

} // namespace Veltmoor::Tools
