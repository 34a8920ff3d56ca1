#pragma once
// How far a pressed button shrinks and how fast.
#include "platform/core/Vector3.h"

namespace Veltmoor
{

struct ClickButtonTweenSettings
{
    Platform::Vector3 smallSize{0.92f, 0.92f, 1};
    float changingSizeDuration = 0.08f;
};

} // namespace Veltmoor
