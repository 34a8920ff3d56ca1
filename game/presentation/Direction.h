#pragma once
// The screen edge a sliding panel hides beyond; DEFAULT keeps it where it was shown.
namespace Veltmoor
{

enum class Direction : int
{
    DEFAULT = 0,
    RIGHT = 1,
    LEFT = 2,
    TOP = 3,
    BOTTOM = 4,
};

} // namespace Veltmoor
