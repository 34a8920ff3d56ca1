#pragma once
// The laser bonus was taken.

namespace Veltmoor
{

class LaserBonusEvent
{
};

} // namespace Veltmoor
