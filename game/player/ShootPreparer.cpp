/*
 * Adds up frame time and fires the stored volley when the delay is reached, dropping any
 * overshoot.
 */
#include "game/player/ShootPreparer.h"

#include "game/player/CommonShootSystem.h"

namespace Veltmoor
{

bool ShootPreparer::Tick(float deltaTime)
{
    shootTimer += deltaTime;
    if (shootDelay > shootTimer) return false;
    shootTimer = 0.0f;
    return commonShootSystem->Shoot(shootData);
}

} // namespace Veltmoor
