/*
 * Applies pack worksheet rows to a JSON document of pack definitions. Each row is checked for
 * length, its names and numbers are parsed, and the definition with the same pack id gets a new
 * packData record that keeps the old icons. All edits go to a copy that replaces the caller's
 * document only after the last row, so an exception on any row leaves the caller's document as it
 * was.
 */
#include "game/balance/PacksProvider.h"

#include "game/balance/CellParser.h"
#include "game/balance/DefinitionsDocument.h"
#include "game/balance/MessageText.h"
#include "game/balance/PackId.h"
#include "game/balance/PurchaseCurrency.h"
#include "game/balance/ReceivedProduct.h"
#include "game/foundation/ShortestFloat.h"

#include <array>

namespace Veltmoor
{

namespace
{
// Column names for error messages, in cell order; the array's size is also the number of cells a
// row must have.
constexpr std::array<const char*, 5> Columns = {"PackId", "ReceivedCurrency", "CurrencyInPackCount",
                                                "PurchaseCurrency", "PurchaseCurrencyCount"};

// Gives null when the record, the part or its icon is absent, so a definition without icons can
// still be updated and gets an explicit null icon.
nlohmann::ordered_json IconOf(const nlohmann::ordered_json& packData, const char* part)
{
    if (packData.is_object() && packData.contains(part) && packData[part].is_object() &&
        packData[part].contains("icon"))
        return packData[part]["icon"];
    return nullptr;
}
} // namespace

int PacksProvider::Import(const std::vector<SheetEntry>& entries, nlohmann::ordered_json& definitions) const
{
    // Later rows see the edits of earlier ones, but the caller sees none until the assignment at
    // the end.
    nlohmann::ordered_json updated = definitions;
    int count = 0;
    for (std::size_t r = 0; r < entries.size(); ++r)
    {
        const SheetEntry& entry = entries[r];
        const int row = static_cast<int>(r) + 2;
        // The size is the index of the first absent cell: a row of 3 cells reports column 4,
        // "PurchaseCurrency". Cells beyond the fifth are ignored. The test must come before the
        // parsing, which indexes entry directly.
        if (entry.size() < Columns.size())
            throw BalanceParseError(Sheet(), row, static_cast<int>(entry.size()) + 1, Columns[entry.size()],
                                    "the cell is missing");
        // Raised before each further parse so that the catch block can name the failing cell: a
        // bad price throws while it is 4 and is reported as column 5.
        int column = 0;
        int packId = 0, received = 0, receivedCount = 0, currency = 0;
        float price = 0;
        try
        {
            packId = CellParser::ParseName(entry[0], PackIdNames, "PackId");
            column = 1;
            received = CellParser::ParseName(entry[1], ReceivedProductNames, "ReceivedProduct");
            column = 2;
            receivedCount = CellParser::ParseInt(entry[2]);
            column = 3;
            currency = CellParser::ParseName(entry[3], PurchaseCurrencyNames, "PurchaseCurrency");
            column = 4;
            price = CellParser::ParseFloat(entry[4]);
        }
        catch (const CellError& e)
        {
            throw BalanceParseError(Sheet(), row, column + 1, Columns[static_cast<std::size_t>(column)],
                                    e.what());
        }
        const std::string name(PackIdNames[static_cast<std::size_t>(packId)]);
        const bool found = DefinitionsDocument::FindFirst(
            updated, {"packId", "packData"},
            [&](nlohmann::ordered_json& pack)
            {
                const auto& id = pack["packId"];
                // Definitions may hold the id as a name or as its number, so "TripleShotSmall" and
                // 3 match the same row. The type is tested first because get would throw on a
                // value of the wrong kind.
                const bool matches = (id.is_string() && id.get<std::string>() == name) ||
                                     (id.is_number_integer() && id.get<int>() == packId);
                if (!matches) return false;
                const nlohmann::ordered_json old = pack["packData"];
                // Built from scratch, not patched: of the old record only the two icons survive,
                // and any other field in it is dropped.
                nlohmann::ordered_json packData = nlohmann::ordered_json::object();
                packData["id"] = name;
                // nlohmann reads a list made up only of pairs that begin with a string as an
                // object, so this is a record with three keys, not an array.
                packData["receivedData"] = {{"receivedProductType", received},
                                            {"icon", IconOf(old, "receivedData")},
                                            {"count", receivedCount}};
                packData["purchaseData"] = {{"purchaseCurrency", currency},
                                            {"icon", IconOf(old, "purchaseData")},
                                            {"count", ShortestFloat(price)}};
                pack["packData"] = std::move(packData);
                return true;
            });
        // A valid pack name is not enough; the document must also contain its definition, since
        // rows update packs and never add them.
        if (!found)
            throw BalanceParseError(Sheet(), row, 1, "PackId",
                                    "no pack definition has the id " + MessageText::Quoted(name));
        ++count;
    }
    definitions = std::move(updated);
    return count;
}

} // namespace Veltmoor
