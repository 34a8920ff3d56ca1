#pragma once
// Asks for the kill effect of a zombie of a size at a point.
#include "game/foundation/ZombieSizeType.h"
#include "platform/core/Vector2.h"

namespace Veltmoor
{

class EffectKillZombieEvent
{
public:
    EffectKillZombieEvent(::Veltmoor::ZombieSizeType zombieSizeType, Platform::Vector2 spawnPoint)
        : zombieSizeType(zombieSizeType), spawnPoint(spawnPoint)
    {
    }

    ::Veltmoor::ZombieSizeType ZombieSizeType() const { return zombieSizeType; }
    Platform::Vector2 SpawnPoint() const { return spawnPoint; }

private:
    ::Veltmoor::ZombieSizeType zombieSizeType;
    Platform::Vector2 spawnPoint;
};

} // namespace Veltmoor
