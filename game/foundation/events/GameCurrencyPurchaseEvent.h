#pragma once
// A pack is to be bought with crystals.
#include "game/foundation/events/PurchaseEvent.h"

namespace Veltmoor
{

class GameCurrencyPurchaseEvent final : public PurchaseEvent
{
public:
    using PurchaseEvent::PurchaseEvent;
};

} // namespace Veltmoor
