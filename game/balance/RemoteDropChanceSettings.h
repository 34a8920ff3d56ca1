#pragma once
// One weight of a weighted choice (which bonus, which reward case), used in row order.
#include "game/balance/RemoteSettings.h"

namespace Veltmoor
{

class RemoteDropChanceSettings : public RemoteSettings
{
public:
    RemoteDropChanceSettings() = default;
    RemoteDropChanceSettings(std::string id, int dropChance)
        : RemoteSettings(std::move(id)), dropChance(dropChance)
    {
    }

    int DropChance() const { return dropChance; }

private:
    int dropChance = 0;
};

} // namespace Veltmoor
