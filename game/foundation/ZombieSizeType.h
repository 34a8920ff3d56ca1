#pragma once
// Zombie sizes from the smallest to the largest; the balance rows and several events name them, so the
// enumeration sits with the shared types.
namespace Veltmoor
{

enum class ZombieSizeType : int
{
    Size1 = 0,
    Size2 = 1,
    Size3 = 2,
    Size4 = 3,
};

} // namespace Veltmoor
