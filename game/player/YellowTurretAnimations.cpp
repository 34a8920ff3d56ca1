/*
 * Gives this turret an empty travel animation, so moving changes nothing on it.
 */
#include "game/player/YellowTurretAnimations.h"

namespace Veltmoor
{

void YellowTurretAnimations::Move(Platform::Vector2, Platform::Vector2) {}

} // namespace Veltmoor
