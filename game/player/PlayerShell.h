#pragma once
// The shell of the player's turrets (the main gun, the triple shot, a second turret): its hit sparks
// take the settings' hit texture.
#include "game/player/PlayerShellSettings.h"
#include "game/player/ShellOf.h"

namespace Veltmoor
{

class PlayerShell final : public ShellOf<PlayerShellSettings>
{
protected:
    void HitEffect() override;
};

} // namespace Veltmoor
