#pragma once
// Marks the trigger box a zombie carries into an edge activator; tells the activator whose ragdoll it is.
#include "platform/scene/Component.h"

namespace Veltmoor
{

class Ragdoll;

class RagdollZone final : public Platform::Component
{
public:
    explicit RagdollZone(::Veltmoor::Ragdoll& ragdoll) : ragdoll(&ragdoll) {}

    ::Veltmoor::Ragdoll& Ragdoll() const { return *ragdoll; }

private:
    ::Veltmoor::Ragdoll* ragdoll;
};

} // namespace Veltmoor
