/*
 * Publishes a game-currency request carrying the pack by pointer and both callbacks; without a bus
 * nothing is sent and neither callback is called here.
 */
#include "game/store/GameCurrencyPurchase.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/GameCurrencyPurchaseEvent.h"

namespace Veltmoor
{

void GameCurrencyPurchase::SendEvent(const PackSettings& pack, PurchaseEvent::Callback success,
                                     PurchaseEvent::Callback failed) const
{
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(GameCurrencyPurchaseEvent(&pack, success, failed));
}

} // namespace Veltmoor
