/*
 * Maps a worksheet to its CSV file, reads its rows, and reports every failure through Fail, so
 * each message names the file and the sheet.
 */
#include "game/balance/BalanceFolder.h"

#include "game/foundation/ConfigurationError.h"
#include "platform/sdk/SpreadsheetFeed.h"

namespace Veltmoor
{

std::filesystem::path BalanceFolder::FileOf(BalanceSheet sheet) const
{
    return folder / (std::string(BalanceSheetName(sheet)) + ".csv");
}

std::vector<SheetEntry> BalanceFolder::ReadEntries(BalanceSheet sheet) const
{
    const std::filesystem::path file = FileOf(sheet);
    Platform::WorksheetResult result = Platform::SpreadsheetFeed::ReadFile(file);
    // The parser's own reason is used when it gives one. Fail does not return, so the worksheet
    // exists below.
    if (!result.worksheet) Fail(sheet, result.error.empty() ? "cannot be read" : result.error);
    return std::move(result.worksheet->entries);
}

void BalanceFolder::Fail(BalanceSheet sheet, const std::string& why) const
{
    throw ConfigurationError("balance file " + FileOf(sheet).string() + " (" + DescribeSheet(sheet) +
                             "): " + why);
}

} // namespace Veltmoor
