#pragma once
// Currency granted by someone who does not hold the purse (boss reward, life cases).
#include "game/foundation/CurrencyType.h"

namespace Veltmoor
{

class AddingCurrencyEvent
{
public:
    AddingCurrencyEvent(::Veltmoor::CurrencyType currencyType, int count)
        : currencyType(currencyType), count(count)
    {
    }

    ::Veltmoor::CurrencyType CurrencyType() const { return currencyType; }
    int Count() const { return count; }

private:
    ::Veltmoor::CurrencyType currencyType;
    int count;
};

} // namespace Veltmoor
