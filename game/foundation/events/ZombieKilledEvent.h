#pragma once
// A zombie of the wave died.
// Passed to handlers by const reference; it has no setters, so no handler changes what the next reads.
#include "platform/core/Vector3.h"

namespace Veltmoor
{

class ZombieKilledEvent
{
public:
    explicit ZombieKilledEvent(Platform::Vector3 deadPosition) : deadPosition(deadPosition) {}

    Platform::Vector3 DeadPosition() const { return deadPosition; }

private:
    Platform::Vector3 deadPosition;
};

} // namespace Veltmoor
