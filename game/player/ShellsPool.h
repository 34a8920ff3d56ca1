#pragma once
// The scene's pool of player shells: a type of its own, so the scene and the container tell it from the
// other pools (coins, words).
#include "game/foundation/Pool.h"

namespace Veltmoor
{

class ShellsPool final : public Pool
{
};

} // namespace Veltmoor
