#pragma once
// The scene's pool of floating coin labels, lent to the label holder only.
#include "game/foundation/Pool.h"

namespace Veltmoor
{

class DenominationPool final : public Pool
{
};

} // namespace Veltmoor
