#pragma once
// The scene's pool of coins: a type of its own, so the container lends it to the coin spawner only.
#include "game/foundation/Pool.h"

namespace Veltmoor
{

class GoldPool final : public Pool
{
};

} // namespace Veltmoor
