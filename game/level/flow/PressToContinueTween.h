#pragma once
// The "tap to continue" prompt: it appears in its start colour and fades to its end colour.
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Veltmoor
{

namespace Platform
{
class UiText;
}

class PressToContinueTween final : public Platform::Component
{
public:
    /// Editor references: the prompt's text and its fade.
    void SetParts(Platform::UiText& text, Platform::Color startColor, Platform::Color endColor,
                  float duration);

    void Activate();
    void Deactivate();

private:
    Platform::UiText* text = nullptr;
    Platform::Color startColor, endColor;
    float duration = 0.6f;
    Platform::Tween fade;
};

} // namespace Veltmoor
