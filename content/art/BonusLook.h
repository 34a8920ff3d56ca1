#pragma once
// The bonus box, the eight pickup badges and the missile. The box is a gift crate whose cracks grow as it
// loses health; each badge is a round, outlined disc in its bonus's colour carrying one bold symbol, so that
// it reads at phone size while it falls.
#include "platform/render/Image.h"
#include "platform/render/TextureId.h"

#include <array>
#include <string>

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

class BonusLook
{
public:
    static constexpr int BoxStates = 3;
    static constexpr int Badges = 8;

    /// "bonus_box_0" (whole) … "bonus_box_2" (about to break).
    static std::string BoxName(int state) { return "bonus_box_" + std::to_string(state); }
    /// In BonusType order: gold, invulnerability, laser, triple shot, missile strike, small cannon,
    /// blizzard, second turret.
    static constexpr std::array<const char*, Badges> BadgeNames{
        "bonus_gold",           "bonus_invulnerability", "bonus_laser",    "bonus_triple_shot",
        "bonus_missile_strike", "bonus_small_cannon",    "bonus_blizzard", "bonus_second_turret"};

    /// The booster buttons' and shop's pictures: the pickup badges of the three booster kinds, painted
    /// large enough for the UI. In the order triple shot, small cannon, second turret.
    static constexpr int BoosterIconScale = 2;
    static constexpr std::array<const char*, 3> BoosterIconNames{
        "booster_triple_shot", "booster_small_cannon", "booster_second_turret"};
    static constexpr std::array<int, 3> BoosterIconKinds{3, 5, 7};

    /// The strike's missile, nose up.
    static constexpr const char* MissileName = "missile";
    /// A small cannon: a steel ball with a stub barrel.
    static constexpr const char* CannonName = "small_cannon";

    static Platform::Image Box(int state);
    static Platform::Image Missile();
    static Platform::Image Cannon();
    /// The badge of bonus `kind`, `scale` times its size in the world.
    static Platform::Image Badge(int kind, int scale = 1);
    /// Adds every box state, badge and booster picture under its name, once.
    static void Register(Platform::TextureStore& textures);
};

} // namespace Veltmoor
