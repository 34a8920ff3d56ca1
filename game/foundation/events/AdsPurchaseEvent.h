#pragma once
// A pack is to be granted for watching an advertisement.
#include "game/foundation/events/PurchaseEvent.h"

namespace Veltmoor
{

class AdsPurchaseEvent final : public PurchaseEvent
{
public:
    using PurchaseEvent::PurchaseEvent;
};

} // namespace Veltmoor
