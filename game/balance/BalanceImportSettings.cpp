/*
 * Turns the settings asset into a BalanceImportSettings value, checking every worksheet id mapping
 * first so that SheetId needs no checks of its own.
 */
#include "game/balance/BalanceImportSettings.h"

#include "game/balance/MessageText.h"
#include "game/foundation/SettingsReader.h"

#include <optional>

namespace Veltmoor
{

BalanceImportSettings BalanceImportSettings::Read(const SettingsReader& reader)
{
    SheetIds ids;
    if (reader.Has("sheetIds"))
    {
        for (const SettingsReader& entry : reader.Elements("sheetIds"))
        {
            const std::string name = entry.GetString("sheet");
            const std::optional<BalanceSheet> sheet = BalanceSheetFromName(name);
            // None has a name in the table too, so a successful lookup is not enough. The code
            // below reads `*sheet`, which relies on Fail not returning.
            if (!sheet || *sheet == BalanceSheet::None)
                entry.Fail("sheet", "names no worksheet: " + MessageText::Quoted(name));
            const int id = entry.GetInt("id");
            if (id < 0) entry.Fail("id", "must not be negative");
            // emplace keeps the first entry and reports false for a repeated worksheet, so a
            // duplicate is refused even when both ids are equal.
            if (!ids.emplace(*sheet, id).second)
                entry.Fail("sheet", "gives worksheet " + name + " a second id");
        }
    }
    return BalanceImportSettings(reader.GetString("spreadsheetKey"), reader.GetString("urlFormat"),
                                 reader.GetString("skinDefinitions"), reader.GetString("packDefinitions"),
                                 std::move(ids));
}

} // namespace Veltmoor
