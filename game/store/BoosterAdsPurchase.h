#pragma once
// A booster pack offered for an advertisement. Its request goes out on the bus but no one grants it yet,
// so a pack set up this way gives nothing.
#include "game/store/IPurchase.h"

namespace Veltmoor
{

class BoosterAdsPurchase final : public IPurchase
{
public:
    void SendEvent(const PackSettings& pack, PurchaseEvent::Callback success,
                   PurchaseEvent::Callback failed) const override;
};

} // namespace Veltmoor
