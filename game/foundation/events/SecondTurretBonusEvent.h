#pragma once
// The second turret was won (bonus or booster).

namespace Veltmoor
{

class SecondTurretBonusEvent
{
};

} // namespace Veltmoor
