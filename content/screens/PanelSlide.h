#pragma once
// Slides a panel in from beyond the left edge to its place and out beyond the right edge, the reward
// panels' way onto and off the screen.
#include "game/presentation/AnimationTween.h"
#include "platform/core/Vector2.h"

namespace Veltmoor
{

namespace Platform
{
class RectTransform;
}

namespace Screens
{

class PanelSlide final : public AnimationTween
{
public:
    /// `panel` (in this object's tree) rests at `shown`; `offset` is how far beyond an edge it waits.
    void Setup(Platform::RectTransform& panel, Platform::Vector2 shown, float offset, float seconds);

    void Show(float delay) override;
    /// Out to the right, then back to the left edge's waiting place, hidden.
    void Hide(float delay) override;

private:
    void Slide(float toX, float delay, bool showing);

    Platform::RectTransform* panel = nullptr;
    Platform::Vector2 shown;
    float offset = 1200;
    float seconds = 0.4f;
};

} // namespace Screens
} // namespace Veltmoor
