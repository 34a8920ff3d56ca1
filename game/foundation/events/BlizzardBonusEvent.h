#pragma once
// The blizzard bonus was taken.

namespace Veltmoor
{

class BlizzardBonusEvent
{
};

} // namespace Veltmoor
