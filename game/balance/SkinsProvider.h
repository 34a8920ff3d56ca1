#pragma once
// Writes skin prices from the skins worksheet into the purchasable skin definitions: objects with an
// "id" and a "purchaseData" record. It keeps no rows of its own.
#include "game/balance/BalanceSheet.h"
#include "game/balance/DataProvider.h"

#include <nlohmann/json.hpp>

namespace Veltmoor
{

class SkinsProvider
{
public:
    BalanceSheet Sheet() const { return BalanceSheet::Skins; }

    /// Per entry: cell 0 the skin id, cell 1 a PurchaseCurrency name (Crystals when missing or blank),
    /// cell 2 the price (0 when missing or blank). The first definition with that id gets the currency and
    /// the price; rows naming no skin are skipped. Gives the number of skins updated. Throws
    /// BalanceParseError for a bad cell, and then `definitions` is unchanged.
    int Import(const std::vector<SheetEntry>& entries, nlohmann::ordered_json& definitions) const;
};

} // namespace Veltmoor
