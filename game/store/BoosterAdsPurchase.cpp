/*
 * Announces the request as a BoosterAdsPurchaseEvent that points to the caller's pack instead of
 * copying it; without a bus it does nothing.
 */
#include "game/store/BoosterAdsPurchase.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/BoosterAdsPurchaseEvent.h"

namespace Veltmoor
{

void BoosterAdsPurchase::SendEvent(const PackSettings& pack, PurchaseEvent::Callback success,
                                   PurchaseEvent::Callback failed) const
{
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(BoosterAdsPurchaseEvent(&pack, success, failed));
}

} // namespace Veltmoor
