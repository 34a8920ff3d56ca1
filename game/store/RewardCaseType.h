#pragma once
// The prizes a reward case may hold; the rows of the reward-chest drop chances name them.
#include "game/foundation/BonusType.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Veltmoor
{

enum class RewardCaseType : int
{
    Gold = 0,
    Gems = 1,
    TripleShot = 2,
    SecondTurret = 3,
    SmallCannon = 4,
    OneLife = 5,
    TwoLife = 6,
};

inline constexpr std::array<std::string_view, 7> RewardCaseTypeNames{
    "Gold", "Gems", "TripleShot", "SecondTurret", "SmallCannon", "OneLife", "TwoLife"};

inline std::string_view NameOf(RewardCaseType type)
{
    return RewardCaseTypeNames[static_cast<std::size_t>(type)];
}

/// The prize a row id names, or none for an id that is no prize name.
inline std::optional<RewardCaseType> ParseRewardCaseType(std::string_view name)
{
    for (std::size_t i = 0; i < RewardCaseTypeNames.size(); ++i)
        if (RewardCaseTypeNames[i] == name) return static_cast<RewardCaseType>(i);
    return std::nullopt;
}

/// The booster a prize gives (one, whatever the prize's count), or none for a prize that is no booster.
inline std::optional<BonusType> BoosterOf(RewardCaseType type)
{
    switch (type)
    {
    case RewardCaseType::TripleShot:
        return BonusType::TripleShot;
    case RewardCaseType::SecondTurret:
        return BonusType::SecondTurret;
    case RewardCaseType::SmallCannon:
        return BonusType::SmallCannon;
    default:
        return std::nullopt;
    }
}

} // namespace Veltmoor
