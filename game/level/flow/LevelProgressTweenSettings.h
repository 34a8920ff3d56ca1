#pragma once
// Where the level progress widget rests while shown and while hidden, and how long it takes to get there.
#include "platform/core/Vector2.h"

namespace Veltmoor
{

struct LevelProgressTweenSettings
{
    Platform::Vector2 showPosition{0, -40};
    float showDuration = 0.4f;
    Platform::Vector2 hidePosition{0, 300};
    float hideDuration = 0.3f;
};

} // namespace Veltmoor
