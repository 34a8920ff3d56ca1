#pragma once
// One balance of the purse: which currency and how much, always within 0…2147483647.
#include "game/economy/CurrencyAmount.h"
#include "game/foundation/CurrencyType.h"
#include "game/foundation/RecordReader.h"

#include <cstdint>

namespace Veltmoor
{

class CurrencyData
{
public:
    /// A saved balance outside 0…Max (a damaged file) is pulled back into it.
    CurrencyData(::Veltmoor::CurrencyType currencyType, std::int64_t currency)
        : currencyType(currencyType), currency(CurrencyAmount::Saturate(currency))
    {
    }
    /// Built from a saved entry: its "CurrencyType" and "Currency" members.
    static CurrencyData Construct(const RecordParameters& parameters)
    {
        return CurrencyData(parameters.Get<::Veltmoor::CurrencyType>("currencyType"),
                            parameters.Get<std::int64_t>("currency"));
    }

    ::Veltmoor::CurrencyType CurrencyType() const { return currencyType; }
    int Currency() const { return currency; }

    /// Adds `value` (negative to spend), saturated into 0…Max: a spend past the balance leaves 0.
    void Add(std::int64_t value) { currency = CurrencyAmount::Sum(currency, value); }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("CurrencyType", self.currencyType);
        archive.Member("Currency", self.currency);
    }

private:
    ::Veltmoor::CurrencyType currencyType;
    int currency;
};

} // namespace Veltmoor
