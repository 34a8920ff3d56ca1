#pragma once
// A booster pack paid with crystals.
#include "game/store/IPurchase.h"

namespace Veltmoor
{

class BoosterGameCurrencyPurchase final : public IPurchase
{
public:
    void SendEvent(const PackSettings& pack, PurchaseEvent::Callback success,
                   PurchaseEvent::Callback failed) const override;
};

} // namespace Veltmoor
