#pragma once
// How a hit takes health: by its damage, or all that is left whatever the damage (the laser, a missile on
// a box).
namespace Veltmoor
{

enum class HitType : int
{
    Normal = 0,
    OneShot = 1,
};

} // namespace Veltmoor
