#pragma once
// Fetches worksheets of the published balance spreadsheet, the worksheet number being the BalanceSheet
// value. Stateless; the spreadsheet's key is a setting of the import tool (BalanceImportSettings).
#include "game/balance/BalanceSheet.h"
#include "platform/sdk/SpreadsheetFeed.h"

#include <string_view>

namespace Veltmoor
{

class GDocService
{
public:
    /// Worksheet `sheetID` of the spreadsheet `spreadsheetID` through `feed`: the header row apart, then
    /// one entry per data row. A refused key, a network failure or a page that is not CSV gives the error.
    static Platform::WorksheetResult GetSpreadsheetListFeed(Platform::SpreadsheetFeed& feed,
                                                            std::string_view spreadsheetID, int sheetID);
    /// The worksheet of `sheet` in the balance spreadsheet, whose key is `balanceSheetURL`.
    static Platform::WorksheetResult GetBalanceListFeed(Platform::SpreadsheetFeed& feed,
                                                        std::string_view balanceSheetURL, BalanceSheet sheet);
};

} // namespace Veltmoor
