#pragma once
// The game's random source in a running scene: the engine's seeded generator, borrowed, so every choice
// of the game and the engine draws from the one stream that --seed fixes.
#include "game/foundation/RandomSource.h"
#include "platform/core/Random.h"

namespace Veltmoor
{

class EngineRandom final : public RandomSource
{
public:
    /// `random` must outlive this.
    explicit EngineRandom(Platform::Random& random) : random(random) {}

    int Range(int minInclusive, int maxExclusive) override
    {
        return random.Range(minInclusive, maxExclusive);
    }
    float Range(float min, float max) override { return random.Range(min, max); }

private:
    Platform::Random& random;
};

} // namespace Veltmoor
