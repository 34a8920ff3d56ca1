#pragma once
// The random source of a run: the engine's seeded generator, so a seeded run repeats exactly.
#include "game/foundation/RandomSource.h"
#include "platform/core/Random.h"

#include <cstdint>

namespace Veltmoor
{

class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed) : random(seed) {}

    int Range(int minInclusive, int maxExclusive) override
    {
        return random.Range(minInclusive, maxExclusive);
    }
    float Range(float min, float max) override { return random.Range(min, max); }

private:
    Platform::Random random;
};

} // namespace Veltmoor
