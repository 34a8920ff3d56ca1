/*
 * Passes the pack's address and both callbacks on in a BoosterGameCurrencyPurchaseEvent. No price
 * is checked or charged here, and without a bus the request ends silently.
 */
#include "game/store/BoosterGameCurrencyPurchase.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/BoosterGameCurrencyPurchaseEvent.h"

namespace Veltmoor
{

void BoosterGameCurrencyPurchase::SendEvent(const PackSettings& pack, PurchaseEvent::Callback success,
                                            PurchaseEvent::Callback failed) const
{
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(BoosterGameCurrencyPurchaseEvent(&pack, success, failed));
}

} // namespace Veltmoor
