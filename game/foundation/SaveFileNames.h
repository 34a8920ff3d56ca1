#pragma once
// The base names of the fourteen progress files. Each must stay distinct and its Base64 form free of "/".
#include <array>
#include <string_view>

namespace Veltmoor
{

class SaveFileNames
{
public:
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view Score = "Score";
    static constexpr std::string_view Settings = "Settings";
    static constexpr std::string_view Currencies = "Currencies";
    static constexpr std::string_view Upgrades = "Upgrades";
    static constexpr std::string_view OfflineTimer = "OfflineTimer";
    static constexpr std::string_view Boosters = "Boosters";
    static constexpr std::string_view SmallCannons = "SmallCannons";
    static constexpr std::string_view SecondTurret = "SecondTurret";
    static constexpr std::string_view RewardCase = "RewardCase";
    static constexpr std::string_view Subscription = "Subscription";
    static constexpr std::string_view Skins = "Skins";
    static constexpr std::string_view Achievements = "Achievements";
    static constexpr std::string_view Localization = "Localization";

    static constexpr std::array<std::string_view, 14> All = {
        Level,        Score,        Settings,   Currencies,   Upgrades, OfflineTimer, Boosters,
        SmallCannons, SecondTurret, RewardCase, Subscription, Skins,    Achievements, Localization};

    /// Throws ConfigurationError naming the first name that is unusable (see SaveLoadSettings::Problem)
    /// or used twice. Run at start.
    static void Check();
};

} // namespace Veltmoor
