#pragma once
// Settings of the balance import tool (data/settings/BalanceImportSettings.json): which published
// spreadsheet to read, the address form of its worksheets, the id each worksheet has in that
// spreadsheet, and where the skin and pack definitions are.
#include "game/balance/BalanceSheet.h"

#include <map>
#include <string>
#include <utility>

namespace Veltmoor
{

class SettingsReader;

class BalanceImportSettings
{
public:
    static constexpr const char* AssetName = "BalanceImportSettings";

    BalanceImportSettings() = default;
    /// A published spreadsheet numbers its worksheets with ids of its own ("gid"), which are the worksheet
    /// numbers only in a spreadsheet laid out for them; this maps a worksheet to its real id.
    using SheetIds = std::map<BalanceSheet, int>;

    BalanceImportSettings(std::string spreadsheetKey, std::string urlFormat, std::string skinDefinitions,
                          std::string packDefinitions, SheetIds sheetIds = {})
        : spreadsheetKey(std::move(spreadsheetKey)), urlFormat(std::move(urlFormat)),
          skinDefinitions(std::move(skinDefinitions)), packDefinitions(std::move(packDefinitions)),
          sheetIds(std::move(sheetIds))
    {
    }

    /// Reads the asset. "sheetIds" is optional: a list of {"sheet": worksheet name, "id": sheet id}, each
    /// worksheet at most once and ids not negative; throws ConfigurationError naming a bad entry.
    static BalanceImportSettings Read(const SettingsReader& reader);

    /// The key of the balance spreadsheet; empty until a designer sets it.
    const std::string& SpreadsheetKey() const { return spreadsheetKey; }
    /// Address of one worksheet's CSV form, "{key}" and "{sheet}" filled in by the feed; empty for the
    /// feed's usual address.
    const std::string& UrlFormat() const { return urlFormat; }
    /// Paths of the definitions files, relative to the data folder.
    const std::string& SkinDefinitions() const { return skinDefinitions; }
    const std::string& PackDefinitions() const { return packDefinitions; }
    /// The id that `sheet` has in the published spreadsheet: the mapped one, else its worksheet number.
    int SheetId(BalanceSheet sheet) const
    {
        const auto it = sheetIds.find(sheet);
        return it != sheetIds.end() ? it->second : static_cast<int>(sheet);
    }

private:
    std::string spreadsheetKey;
    std::string urlFormat;
    std::string skinDefinitions;
    std::string packDefinitions;
    SheetIds sheetIds;
};

} // namespace Veltmoor
