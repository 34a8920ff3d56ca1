#pragma once
// Where the pause button sits while a level is played and while it is not, and how it moves between.
#include "platform/core/Vector2.h"

namespace Veltmoor
{

struct PauseTweenSettings
{
    Platform::Vector2 showPosition{-70, -70};
    float showDuration = 0.3f;
    float showDelay = 0.2f;
    Platform::Vector2 hidePosition{-70, 140};
    float hideDuration = 0.2f;
};

} // namespace Veltmoor
