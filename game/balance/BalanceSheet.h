#pragma once
// The worksheets of the balance spreadsheet; a value is the worksheet's number there.
#include <optional>
#include <string>
#include <string_view>

namespace Veltmoor
{

enum class BalanceSheet : int
{
    None = 0,
    BulletCount = 2,
    BulletFirepower = 3,
    Level = 4,
    Gold = 5,
    Bonuses = 6,
    Packs = 7,
    Skins = 8,
    RewardChest = 9,
    Localization = 10,
};

/// The value's name ("Level"); the stored CSV of a worksheet is "<name>.csv".
std::string_view BalanceSheetName(BalanceSheet sheet);
/// The value named exactly `name`, or nothing.
std::optional<BalanceSheet> BalanceSheetFromName(std::string_view name);
/// "worksheet Level (4)", for messages.
std::string DescribeSheet(BalanceSheet sheet);

} // namespace Veltmoor
