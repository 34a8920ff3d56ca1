#pragma once
// What a pack gives: a currency (same names as CurrencyType) or a booster (same names as the bonuses).
#include <array>
#include <string_view>

namespace Veltmoor
{

enum class ReceivedProduct : int
{
    Gold = 0,
    Crystals = 1,
    Life = 2,
    TripleShot = 3,
    SecondTurret = 4,
    SmallCannon = 5,
};

inline constexpr std::array<std::string_view, 6> ReceivedProductNames = {
    "Gold", "Crystals", "Life", "TripleShot", "SecondTurret", "SmallCannon"};

} // namespace Veltmoor
