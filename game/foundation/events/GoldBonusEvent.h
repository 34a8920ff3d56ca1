#pragma once
// The gold bonus was taken.

namespace Veltmoor
{

class GoldBonusEvent
{
};

} // namespace Veltmoor
