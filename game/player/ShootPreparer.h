#pragma once
// A timer that fires a fixed volley through CommonShootSystem every `shootDelay` seconds, for shooters
// other than the main gun (the triple shot, a second turret).
#include "game/player/ShootData.h"

namespace Veltmoor
{

class CommonShootSystem;

class ShootPreparer
{
public:
    /// `commonShootSystem` must outlive the preparer.
    ShootPreparer(CommonShootSystem& commonShootSystem, ShootData shootData, float shootDelay)
        : commonShootSystem(&commonShootSystem), shootData(std::move(shootData)), shootDelay(shootDelay)
    {
    }

    /// Advances the timer by `deltaTime`; once it reaches the delay, zeroes it and returns whether the
    /// volley was fired (not while the laser is on).
    bool Tick(float deltaTime);

    ::Veltmoor::ShootData& ShootData() { return shootData; }
    float ShootDelay() const { return shootDelay; }

private:
    CommonShootSystem* commonShootSystem;
    ::Veltmoor::ShootData shootData;
    float shootTimer = 0.0f;
    float shootDelay;
};

} // namespace Veltmoor
