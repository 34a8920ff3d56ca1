#pragma once
// Where the game's random choices come from: a seeded generator in play, a script in tests.
namespace Veltmoor
{

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    /// Uniform integer in [minInclusive, maxExclusive); gives minInclusive for an empty range.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    /// Uniform float in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
};

} // namespace Veltmoor
