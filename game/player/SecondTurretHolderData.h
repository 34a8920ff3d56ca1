#pragma once
// The saved record of the companion turret: whether one is owned.
namespace Veltmoor
{

class SecondTurretHolderData
{
public:
    bool hasTurret = false;

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("hasTurret", self.hasTurret);
    }
};

} // namespace Veltmoor
