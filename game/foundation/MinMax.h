#pragma once
// A range of floats kept in settings assets (bounce speeds and the like).
namespace Veltmoor
{

class MinMax
{
public:
    MinMax() = default;
    MinMax(float min, float max) : min(min), max(max) {}

    float Min() const { return min; }
    float Max() const { return max; }

private:
    float min = 0.0f;
    float max = 0.0f;
};

} // namespace Veltmoor
