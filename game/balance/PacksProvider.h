#pragma once
// Writes the pack worksheet into the pack definitions: objects with a "packId" (name or number) and a
// "packData" record, whose content and price are replaced while their icons are kept.
#include "game/balance/BalanceSheet.h"
#include "game/balance/DataProvider.h"

#include <nlohmann/json.hpp>

namespace Veltmoor
{

enum class PacksProviderVarType : int
{
    PackId = 0,
    ReceivedCurrency = 1,
    CurrencyInPackCount = 2,
    PurchaseCurrency = 3,
    PurchaseCurrencyCount = 4,
};

class PacksProvider
{
public:
    BalanceSheet Sheet() const { return BalanceSheet::Packs; }

    /// Gives the number of packs updated. Throws BalanceParseError for a bad or missing cell or a row
    /// whose pack id names no definition; `definitions` is then unchanged.
    int Import(const std::vector<SheetEntry>& entries, nlohmann::ordered_json& definitions) const;
};

} // namespace Veltmoor
