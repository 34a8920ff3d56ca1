/*
 * Converts worksheets to names and back by scanning one shared table, and builds the label that
 * messages use from the name and the number.
 */
#include "game/balance/BalanceSheet.h"

#include <array>
#include <utility>

namespace Veltmoor
{

namespace
{
// An enumerator without a row here would be shown as "None" and could not be found by name.
constexpr std::array<std::pair<BalanceSheet, std::string_view>, 10> Names = {{
    {BalanceSheet::None, "None"},
    {BalanceSheet::BulletCount, "BulletCount"},
    {BalanceSheet::BulletFirepower, "BulletFirepower"},
    {BalanceSheet::Level, "Level"},
    {BalanceSheet::Gold, "Gold"},
    {BalanceSheet::Bonuses, "Bonuses"},
    {BalanceSheet::Packs, "Packs"},
    {BalanceSheet::Skins, "Skins"},
    {BalanceSheet::RewardChest, "RewardChest"},
    {BalanceSheet::Localization, "Localization"},
}};
} // namespace

std::string_view BalanceSheetName(BalanceSheet sheet)
{
    for (const auto& [value, name] : Names)
        if (value == sheet) return name;
    return "None";
}

std::optional<BalanceSheet> BalanceSheetFromName(std::string_view name)
{
    // The text "None" is found as well and gives BalanceSheet::None, not an empty result, so
    // callers that need a real worksheet must refuse it themselves.
    for (const auto& [value, n] : Names)
        if (n == name) return value;
    return std::nullopt;
}

std::string DescribeSheet(BalanceSheet sheet)
{
    // The number is printed even when the name is unknown: value 11 gives "worksheet None (11)".
    return "worksheet " + std::string(BalanceSheetName(sheet)) + " (" +
           std::to_string(static_cast<int>(sheet)) + ")";
}

} // namespace Veltmoor
