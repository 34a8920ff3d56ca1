#pragma once
// Timings and places of the main menu's sections and of the finger that sweeps the slider.
#include "platform/core/Vector2.h"

namespace Veltmoor
{

struct MainMenuTweenSettings
{
    float upSectionHideDuration = 0.3f;
    float downSectionHideDuration = 0.3f;
    float middleSectionShowPosX = 0;
    float middleSectionHidePosX = -1200;
    float middleSectionHideDuration = 0.3f;
    Platform::Vector2 leftOffset{60, 0};
    /// Seconds per finger stroke, one way.
    float fingerMoveDirection = 0.9f;

    Platform::Vector2 LeftPoint() const { return leftOffset; }
};

} // namespace Veltmoor
