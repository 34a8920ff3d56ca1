#pragma once
// The backgrounds, and the achievement counted once at every start of the game.
#include "game/cosmetics/BackgroundSkinSettings.h"
#include "game/cosmetics/SkinsHolder.h"

namespace Veltmoor::Skin
{

class BackgroundSkinsHolder final : public SkinsHolder<BackgroundSkinSettings>
{
public:
    const Achievements::Achievement* Achievement() const { return achievement; }
    void SetAchievement(const Achievements::Achievement* a) { achievement = a; }

private:
    const Achievements::Achievement* achievement = nullptr;
};

} // namespace Veltmoor::Skin
