#pragma once
// Where one currency panel stands on the main screen, in the shop and off screen (anchored positions),
// and how long its moves between them take.
#include "platform/core/Vector2.h"

namespace Veltmoor
{

struct CurrencyTweenSettings
{
    Platform::Vector2 mainPosition;
    Platform::Vector2 shopPosition;
    Platform::Vector2 hidePosition;
    float duration = 0.3f;
};

} // namespace Veltmoor
