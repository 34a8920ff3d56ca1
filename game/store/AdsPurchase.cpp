/*
 * Turns a purchase request into an AdsPurchaseEvent with the pack's address and both callbacks;
 * without a bus, neither callback is called.
 */
#include "game/store/AdsPurchase.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/AdsPurchaseEvent.h"

namespace Veltmoor
{

void AdsPurchase::SendEvent(const PackSettings& pack, PurchaseEvent::Callback success,
                            PurchaseEvent::Callback failed) const
{
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(AdsPurchaseEvent(&pack, success, failed));
}

} // namespace Veltmoor
