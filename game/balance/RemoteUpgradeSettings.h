#pragma once
// Base of the upgrade rows: the price of the upgrade level the row describes.
#include "game/balance/RemoteSettings.h"

namespace Veltmoor
{

class RemoteUpgradeSettings : public RemoteSettings
{
public:
    RemoteUpgradeSettings() = default;
    RemoteUpgradeSettings(std::string id, int price) : RemoteSettings(std::move(id)), price(price) {}

    int Price() const { return price; }

private:
    int price = 0;
};

} // namespace Veltmoor
