#pragma once
// The command line of the balance import tool.
#include "game/balance/BalanceSheet.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Veltmoor::Tools
{

struct ImportOptions
{
    std::filesystem::path dataFolder;
    bool all = false;
    BalanceSheet sheet = BalanceSheet::None;
    std::optional<std::filesystem::path> csvFile;
    bool help = false;
};

struct ImportOptionsResult
{
    std::optional<ImportOptions> options;
    std::string error;
};

/// Reads the arguments (without the program name); `defaultData` is used without --data.
ImportOptionsResult ParseImportOptions(const std::vector<std::string>& arguments,
                                       std::filesystem::path defaultData);
std::string ImportUsage();

} // namespace Veltmoor::Tools
