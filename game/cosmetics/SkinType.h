#pragma once
// What a skin dresses. The numbers are saved, so they never change.
#include <array>
#include <string_view>

namespace Veltmoor::Skin
{

enum class SkinType : int
{
    Background = 0,
    Turret = 1,
    Shell = 2,
    /// The companion turret's look, worn when a second turret fights beside the player.
    SecondTurret = 3,
};

inline constexpr std::array<std::string_view, 4> SkinTypeNames = {"Background", "Turret", "Shell",
                                                                  "SecondTurret"};
/// In the order a fresh record gains them.
inline constexpr std::array<SkinType, 4> AllSkinTypes = {SkinType::Background, SkinType::Turret,
                                                         SkinType::Shell, SkinType::SecondTurret};

} // namespace Veltmoor::Skin
