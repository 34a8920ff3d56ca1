#pragma once
// Where a zombie is in its life: made but not yet sent, walking in from an edge, or tumbling as a ragdoll.
namespace Veltmoor
{

enum class ZombieState : int
{
    Waiting = 0,
    Move = 1,
    Ragdoll = 2,
};

} // namespace Veltmoor
