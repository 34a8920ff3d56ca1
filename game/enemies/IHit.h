#pragma once
// Something a weapon can hit: weapons find it on the root object of whatever their trigger touched.
#include "game/enemies/HitType.h"
#include "game/enemies/HitableType.h"

namespace Veltmoor
{

class IHit
{
public:
    virtual ~IHit() = default;

    virtual ::Veltmoor::HitableType HitableType() const = 0;
    virtual int Health() const = 0;
    virtual int MaxHealth() const = 0;
    /// Takes `damage` (or everything left, for OneShot); what follows is the hit thing's own rule.
    virtual void Hit(HitType hitType, int damage) = 0;
};

} // namespace Veltmoor
