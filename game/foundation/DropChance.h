#pragma once
// Weighted choice behind every random pick of the game (zombie sizes, bonuses, coins, reward cases).
#include "game/foundation/RandomSource.h"

#include <span>

namespace Veltmoor
{

class DropChance
{
public:
    /// Index of the chosen weight, or -1 for no weights or when nothing was chosen. Entries of weight 0
    /// are never chosen. The walk compares with "a <= w", so the first non-zero entry wins one draw more
    /// than its weight and the last one draw less (weights 1 and 1 always give 0): the tuned tables rely
    /// on exactly this.
    static int GetRandom(std::span<const int> chances, RandomSource& random);
};

} // namespace Veltmoor
