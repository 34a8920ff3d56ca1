#pragma once
// The triple shot bonus was taken or its booster used.

namespace Veltmoor
{

class TripleShotBonusEvent
{
};

} // namespace Veltmoor
