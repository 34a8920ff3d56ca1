#pragma once
// Where the score widget rests while shown, and how long it takes to get there.
#include "platform/core/Vector2.h"

namespace Veltmoor
{

struct ScoreCounterTweenSettings
{
    Platform::Vector2 showPosition{-30, -150};
    float showDuration = 0.4f;
};

} // namespace Veltmoor
