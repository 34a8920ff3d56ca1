#pragma once
// How a pack is paid for: each kind turns a click into its own purchase request on the bus, which the
// customer handles (checks the balance, charges, grants, confirms).
#include "game/foundation/events/PurchaseEvent.h"

namespace Veltmoor
{

class PackSettings;

class IPurchase
{
public:
    virtual ~IPurchase() = default;
    /// Publishes the request; `success` runs once the pack was granted, `failed` is carried, never called.
    virtual void SendEvent(const PackSettings& pack, PurchaseEvent::Callback success,
                           PurchaseEvent::Callback failed) const = 0;
};

} // namespace Veltmoor
