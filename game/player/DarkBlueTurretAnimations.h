#pragma once
// The wheeled turret: its wheels roll with its travel, one way going right and the other going left.
#include "game/player/TurretAnimations.h"

namespace Veltmoor
{

class DarkBlueTurretAnimations final : public TurretAnimations
{
public:
    /// Editor values: the wheels and the degrees they turn per world unit of travel (360 / (2 pi r) rolls
    /// a wheel of radius r without slipping).
    void SetWheels(std::vector<Platform::Transform*> wheels, float speedRotationWheel);

    void Move(Platform::Vector2 lastPosition, Platform::Vector2 newPosition) override;

private:
    std::vector<Platform::Transform*> wheels;
    float speedRotationWheel = 0.0f;
};

} // namespace Veltmoor
