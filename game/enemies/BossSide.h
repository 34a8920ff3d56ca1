#pragma once
// Where on the third boss's path a point lies; it decides which volley the boss may throw there.
namespace Veltmoor
{

enum class BossSide : int
{
    LeftDown = 0,
    UpLeft = 1,
    RightDown = 2,
    UpRight = 3,
    DownMiddle = 4,
};

} // namespace Veltmoor
