#pragma once
// One firepower upgrade level: the damage of a shell.
#include "game/balance/RemoteUpgradeSettings.h"

namespace Veltmoor
{

class RemoteFirepowerSettings : public RemoteUpgradeSettings
{
public:
    RemoteFirepowerSettings() = default;
    RemoteFirepowerSettings(std::string id, int price, int firepower)
        : RemoteUpgradeSettings(std::move(id), price), firepower(firepower)
    {
    }

    int Firepower() const { return firepower; }

private:
    int firepower = 0;
};

} // namespace Veltmoor
