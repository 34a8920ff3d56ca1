#pragma once
// A side of the screen.
namespace Veltmoor
{

enum class Side : int
{
    Up = 0,
    Right = 1,
    Down = 2,
    Left = 3,
};

} // namespace Veltmoor
