#pragma once
// A value picked at random between two bounds each time it is sampled (start speed, lifetime...).
#include "platform/core/Random.h"

namespace Veltmoor::Platform
{

struct MinMax
{
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMax() = default;
    /// A constant.
    constexpr MinMax(float value) : min(value), max(value) {}
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}

    float Sample(Random& random) const { return min == max ? min : random.Range(min, max); }
};

} // namespace Veltmoor::Platform
