#pragma once
// The saved purse: one entry per currency, in order of first use. An entry appears the first time its
// currency is read or changed, so a fresh record is empty and every balance reads 0.
#include "game/economy/CurrencyData.h"

#include <cstdint>
#include <vector>

namespace Veltmoor
{

class CurrenciesData
{
public:
    /// The first entry of `currencyType`, appended with 0 when there is none. The reference lasts until
    /// the next entry is appended.
    CurrencyData& GetCurrencyData(CurrencyType currencyType);
    void AddCurrency(CurrencyType currencyType, std::int64_t value)
    {
        GetCurrencyData(currencyType).Add(value);
    }
    int GetCurrencyCount(CurrencyType currencyType) { return GetCurrencyData(currencyType).Currency(); }

    const std::vector<CurrencyData>& Currencies() const { return currencies; }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("Currencies", self.currencies);
    }

private:
    std::vector<CurrencyData> currencies;
};

} // namespace Veltmoor
