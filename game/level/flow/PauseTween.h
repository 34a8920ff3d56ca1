#pragma once
// Slides the pause button onto the screen when a level starts and off it when the level ends. It moves on
// real time, so it animates while the game is frozen.
#include "game/level/flow/PauseTweenSettings.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Veltmoor
{

namespace Platform
{
class RectTransform;
}

class PauseTween final : public Platform::Component
{
public:
    /// Editor values: the settings and the button's rectangle (its anchored position is moved).
    void SetParts(const PauseTweenSettings& settings, Platform::RectTransform& button)
    {
        this->settings = settings;
        this->button = &button;
    }

    void Show();
    void Hide();

private:
    void MoveTo(Platform::Vector2 to, float seconds, float delay);

    PauseTweenSettings settings;
    Platform::RectTransform* button = nullptr;
    Platform::Tween running;
};

} // namespace Veltmoor
