#pragma once
// The eight bonuses a box may hold; the rows of the bonus drop chances name them.
#include <array>
#include <optional>
#include <string_view>

namespace Veltmoor
{

enum class BonusType : int
{
    Gold = 0,
    Invulnerability = 1,
    Laser = 2,
    TripleShot = 3,
    MissileStrike = 4,
    SmallCannon = 5,
    Blizzard = 6,
    SecondTurret = 7,
};

inline constexpr std::array<std::string_view, 8> BonusTypeNames{
    "Gold",          "Invulnerability", "Laser",    "TripleShot",
    "MissileStrike", "SmallCannon",     "Blizzard", "SecondTurret"};

inline std::string_view NameOf(BonusType type)
{
    return BonusTypeNames[static_cast<std::size_t>(type)];
}

/// The bonus a row id names, or none for an id that is no bonus name.
inline std::optional<BonusType> ParseBonusType(std::string_view name)
{
    for (std::size_t i = 0; i < BonusTypeNames.size(); ++i)
        if (BonusTypeNames[i] == name) return static_cast<BonusType>(i);
    return std::nullopt;
}

} // namespace Veltmoor
