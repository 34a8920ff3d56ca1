#pragma once
// Something of a size landed hard.
#include "game/foundation/ZombieSizeType.h"

namespace Veltmoor
{

class GameCameraShakeEvent
{
public:
    explicit GameCameraShakeEvent(::Veltmoor::ZombieSizeType zombieSizeType) : zombieSizeType(zombieSizeType)
    {
    }

    ::Veltmoor::ZombieSizeType ZombieSizeType() const { return zombieSizeType; }

private:
    ::Veltmoor::ZombieSizeType zombieSizeType;
};

} // namespace Veltmoor
