#pragma once
// The companion turret's skin: the one chosen for it in its shop, worn whenever a companion joins.
#include <tuple>

namespace Veltmoor
{
class SecondTurretHolder;
}

namespace Veltmoor::Skin
{

class Skins;

class SecondTurretSkins
{
public:
    using Dependencies = std::tuple<Skins&, SecondTurretHolder&>;

    /// Both must outlive this service; from now on a joining companion asks the skins what to wear.
    SecondTurretSkins(Skins& skins, SecondTurretHolder& holder);
};

} // namespace Veltmoor::Skin
