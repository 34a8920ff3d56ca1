#pragma once
// Base of the upgrade rows. Row L is the track at level L: the shop charges its price to go from L to
// L + 1, so the price of the last row is never charged.
#include "game/balance/RemoteSettings.h"

namespace Veltmoor
{

class RemoteUpgradeSettings : public RemoteSettings
{
public:
    RemoteUpgradeSettings() = default;
    RemoteUpgradeSettings(std::string id, int price) : RemoteSettings(std::move(id)), price(price) {}

    /// Gold charged at this level for the next one.
    int Price() const { return price; }

private:
    int price = 0;
};

} // namespace Veltmoor
