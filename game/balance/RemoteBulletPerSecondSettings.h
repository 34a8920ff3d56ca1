#pragma once
// One bullets-per-second upgrade level: shells fired per second.
#include "game/balance/RemoteUpgradeSettings.h"

namespace Veltmoor
{

class RemoteBulletPerSecondSettings : public RemoteUpgradeSettings
{
public:
    RemoteBulletPerSecondSettings() = default;
    RemoteBulletPerSecondSettings(std::string id, int price, int count)
        : RemoteUpgradeSettings(std::move(id), price), count(count)
    {
    }

    int Count() const { return count; }

private:
    int count = 0;
};

} // namespace Veltmoor
