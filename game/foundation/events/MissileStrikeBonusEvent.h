#pragma once
// The missile strike bonus was taken.

namespace Veltmoor
{

class MissileStrikeBonusEvent
{
};

} // namespace Veltmoor
