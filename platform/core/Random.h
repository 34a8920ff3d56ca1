#pragma once
// Seeded random source (PCG32). Every random choice of the game draws from one of these, so a seeded
// run repeats exactly on every platform.
#include <cstdint>

namespace Veltmoor::Platform
{

class Random
{
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    void Seed(std::uint64_t seed)
    {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next()
    {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    /// Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    /// Uniform in [min, max] for floats (the end is reachable only through rounding).
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform integer in [min, max): the max is excluded; an empty range returns min.
    int Range(int min, int max)
    {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min +
                                static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32));
    }
    bool Chance(float probability) { return Value() < probability; }

private:
    std::uint64_t state_ = 0;
};

} // namespace Veltmoor::Platform
