#pragma once
// What an achievement counts. The numbers are saved, so they never change.
#include <array>
#include <cstdint>
#include <string_view>

namespace Veltmoor::Achievements
{

enum class AchievementType : std::int32_t
{
    InstallGame = 0,
    PlayGames = 1,
    ScoresPerGame = 2,
    FirepowerLevel = 3,
    GoldDropLevel = 4,
    ShellsPerSecondLevel = 5,
    CompleteLevel = 6,
    PlayDaysInRow = 7,
    KillZombies = 8,
};

inline constexpr std::array<std::string_view, 9> AchievementTypeNames = {
    "InstallGame",          "PlayGames",     "ScoresPerGame", "FirepowerLevel", "GoldDropLevel",
    "ShellsPerSecondLevel", "CompleteLevel", "PlayDaysInRow", "KillZombies"};

} // namespace Veltmoor::Achievements
