#pragma once
// A booster pack is to be granted for an advertisement.
#include "game/foundation/events/PurchaseEvent.h"

namespace Veltmoor
{

class BoosterAdsPurchaseEvent final : public PurchaseEvent
{
public:
    using PurchaseEvent::PurchaseEvent;
};

} // namespace Veltmoor
