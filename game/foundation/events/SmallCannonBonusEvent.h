#pragma once
// A small cannon was won (bonus or booster).

namespace Veltmoor
{

class SmallCannonBonusEvent
{
};

} // namespace Veltmoor
