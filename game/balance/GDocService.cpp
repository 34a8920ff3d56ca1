/*
 * Fetches a worksheet through the caller's feed, keeping no state; the balance variant only turns
 * its enum into a sheet number and passes the feed's result on.
 */
#include "game/balance/GDocService.h"

namespace Veltmoor
{

Platform::WorksheetResult GDocService::GetSpreadsheetListFeed(Platform::SpreadsheetFeed& feed,
                                                              std::string_view spreadsheetID, int sheetID)
{
    return feed.Fetch(spreadsheetID, sheetID);
}

Platform::WorksheetResult GDocService::GetBalanceListFeed(Platform::SpreadsheetFeed& feed,
                                                          std::string_view balanceSheetURL,
                                                          BalanceSheet sheet)
{
    // Renumbering BalanceSheet would therefore fetch a different worksheet.
    return GetSpreadsheetListFeed(feed, balanceSheetURL, static_cast<int>(sheet));
}

} // namespace Veltmoor
