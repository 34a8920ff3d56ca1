/*
 * Applies the price rows to a working copy of the JSON definitions and replaces the caller's
 * document once the last row has passed. Each row has its cells parsed, with defaults for blanks,
 * then the first matching definition is looked up and rewritten in place.
 */
#include "game/balance/SkinsProvider.h"

#include "game/balance/CellParser.h"
#include "game/balance/DefinitionsDocument.h"
#include "game/balance/PurchaseCurrency.h"

namespace Veltmoor
{

int SkinsProvider::Import(const std::vector<SheetEntry>& entries, nlohmann::ordered_json& definitions) const
{
    nlohmann::ordered_json updated = definitions;
    int count = 0;
    for (std::size_t r = 0; r < entries.size(); ++r)
    {
        const SheetEntry& entry = entries[r];
        // Row as the sheet shows it: entries start at 0 below the header, so r = 0 is row 2. The 2
        // and 3 in the errors below count columns from 1, for cells 1 and 2.
        const int row = static_cast<int>(r) + 2;
        if (entry.empty() || entry[0].empty()) continue;
        // A blank cell is how a CSV export writes a cell the designer left out.
        const auto given = [&](std::size_t i) { return i < entry.size() && !CellParser::IsBlank(entry[i]); };
        int currency = static_cast<int>(PurchaseCurrency::Crystals);
        int price = 0;
        try
        {
            if (given(1))
                currency = CellParser::ParseName(entry[1], PurchaseCurrencyNames, "PurchaseCurrency");
        }
        catch (const CellError& e)
        {
            throw BalanceParseError(Sheet(), row, 2, "PurchaseCurrency", e.what());
        }
        try
        {
            if (given(2)) price = CellParser::ParseInt(entry[2]);
        }
        catch (const CellError& e)
        {
            throw BalanceParseError(Sheet(), row, 3, "Price", e.what());
        }
        const std::string& id = entry[0];
        const bool found = DefinitionsDocument::FindFirst(
            updated, {"id", "purchaseData"},
            [&](nlohmann::ordered_json& skin)
            {
                // The string check comes first because get throws on another type. Returning false
                // moves the search on, so an object with this id but no purchaseData record does
                // not end it.
                if (!skin["id"].is_string() || skin["id"].get<std::string>() != id ||
                    !skin["purchaseData"].is_object())
                    return false;
                skin["purchaseData"]["purchaseCurrency"] = currency;
                skin["purchaseData"]["count"] = price;
                return true;
            });
        if (found) ++count;
    }
    definitions = std::move(updated);
    return count;
}

} // namespace Veltmoor
