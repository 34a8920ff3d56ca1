#pragma once
// The default turret: a tracked base with nothing that moves with its travel.
#include "game/player/TurretAnimations.h"

namespace Veltmoor
{

class YellowTurretAnimations final : public TurretAnimations
{
public:
    void Move(Platform::Vector2 lastPosition, Platform::Vector2 newPosition) override;
};

} // namespace Veltmoor
