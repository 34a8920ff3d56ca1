#pragma once
// One step of a rotation shake: the local Euler angles (degrees) to turn to, and how long it takes.
#include "platform/core/Vector3.h"

namespace Veltmoor
{

struct ShakeStage
{
    Platform::Vector3 rotation;
    float duration = 0.1f;
};

} // namespace Veltmoor
