#pragma once
// A booster pack is to be bought with crystals.
#include "game/foundation/events/PurchaseEvent.h"

namespace Veltmoor
{

class BoosterGameCurrencyPurchaseEvent final : public PurchaseEvent
{
public:
    using PurchaseEvent::PurchaseEvent;
};

} // namespace Veltmoor
