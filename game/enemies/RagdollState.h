#pragma once
// Whether a body still walks (its bones kinematic) or falls under physics; only fallen bodies freeze.
namespace Veltmoor
{

enum class RagdollState : int
{
    Move = 0,
    Ragdoll = 1,
};

} // namespace Veltmoor
