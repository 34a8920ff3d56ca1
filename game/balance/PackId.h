#pragma once
// The shop's packs; the names are the ids of the pack worksheet's rows.
#include <array>
#include <string_view>

namespace Veltmoor
{

enum class PackId : int
{
    LifeFree = 0,
    LifeSmall = 1,
    CrystalsFree = 2,
    TripleShotSmall = 3,
    TripleShotMiddle = 4,
    TripleShotBig = 5,
    TurretSmall = 6,
    TurretMiddle = 7,
    TurretBig = 8,
    CannonSmall = 9,
    CannonMiddle = 10,
    CannonBig = 11,
};

inline constexpr std::array<std::string_view, 12> PackIdNames = {
    "LifeFree",    "LifeSmall",    "CrystalsFree", "TripleShotSmall", "TripleShotMiddle", "TripleShotBig",
    "TurretSmall", "TurretMiddle", "TurretBig",    "CannonSmall",     "CannonMiddle",     "CannonBig"};

} // namespace Veltmoor
