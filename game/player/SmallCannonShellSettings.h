#pragma once
// The small cannons' homing shell: how hard it turns toward its target, and what it deals (a share of a
// zombie's or box's maximum health, a multiple of the player's firepower to a boss).
#include "game/player/ShellSettings.h"

namespace Veltmoor
{

class SmallCannonShellSettings : public ShellSettings
{
public:
    /// The shell's fields and "rotationSpeed", "zombieFirepowerPercent", "multiplierPlayerFirepower".
    static SmallCannonShellSettings Read(const SettingsReader& reader);

    float RotationSpeed() const { return rotationSpeed; }
    int ZombieFirepowerPercent() const { return zombieFirepowerPercent; }
    int MultiplierPlayerFirepower() const { return multiplierPlayerFirepower; }

    float rotationSpeed = 1;
    int zombieFirepowerPercent = 0;
    int multiplierPlayerFirepower = 1;
};

} // namespace Veltmoor
