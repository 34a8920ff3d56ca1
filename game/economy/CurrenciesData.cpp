/*
 * Searches from the front, so with duplicate entries of a currency only the first is read or
 * changed.
 */
#include "game/economy/CurrenciesData.h"

namespace Veltmoor
{

CurrencyData& CurrenciesData::GetCurrencyData(CurrencyType currencyType)
{
    for (CurrencyData& data : currencies)
        if (data.CurrencyType() == currencyType) return data;
    return currencies.emplace_back(currencyType, 0);
}

} // namespace Veltmoor
