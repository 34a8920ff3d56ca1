#pragma once
// An object that walks first and falls later; only fallen ones are frozen.
#include "game/enemies/RagdollState.h"

namespace Veltmoor
{

class IRagdoll
{
public:
    virtual ~IRagdoll() = default;

    virtual ::Veltmoor::RagdollState RagdollState() const = 0;
};

} // namespace Veltmoor
