#pragma once
// A pack paid by watching a rewarded advertisement.
#include "game/store/IPurchase.h"

namespace Veltmoor
{

class AdsPurchase final : public IPurchase
{
public:
    void SendEvent(const PackSettings& pack, PurchaseEvent::Callback success,
                   PurchaseEvent::Callback failed) const override;
};

} // namespace Veltmoor
