#pragma once
// What kind of thing a weapon hit: the turret, a zombie, a boss or a bonus box.
namespace Veltmoor
{

enum class HitableType : int
{
    Player = 0,
    Zombie = 1,
    Boss = 2,
    BonusBox = 3,
};

} // namespace Veltmoor
