/*
 * Draws a number below the sum of the weights and walks the list, subtracting each weight until
 * the rest fits.
 */
#include "game/foundation/DropChance.h"

#include <cstdint>
#include <limits>

namespace Veltmoor
{

int DropChance::GetRandom(std::span<const int> chances, RandomSource& random)
{
    if (chances.empty()) return -1;
    std::int64_t sum = 0;
    for (int chance : chances)
        sum += chance;
    // Summed in 64 bits and capped, because Range takes an int bound.
    if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
    std::int64_t a = sum > 0 ? random.Range(0, static_cast<int>(sum)) : 0;
    for (std::size_t i = 0; i < chances.size(); ++i)
    {
        const int weight = chances[i];
        if (weight == 0) continue;
        if (a <= weight) return static_cast<int>(i);
        a -= weight;
    }
    return -1;
}

} // namespace Veltmoor
