/*
 * Shows a text in one colour and tweens it to another, with a single fade handle that both methods
 * stop before doing anything else to the text.
 */
#include "game/level/flow/PressToContinueTween.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

void PressToContinueTween::SetParts(Platform::UiText& text, Platform::Color startColor,
                                    Platform::Color endColor, float duration)
{
    this->text = &text;
    this->startColor = startColor;
    this->endColor = endColor;
    this->duration = duration;
}

void PressToContinueTween::Activate()
{
    if (!text) return;
    // An old fade left running would write over the start colour set next. Without a tween manager
    // the text simply stays in that colour.
    fade.Kill();
    text->SetColor(startColor);
    if (auto* tweens = GetScene().GetSystem<Platform::TweenManager>())
        fade = Platform::UiTweens::ColorTo(*tweens, *text, endColor, duration);
    text->GetGameObject().SetActive(true);
}

void PressToContinueTween::Deactivate()
{
    fade.Kill();
    if (text) text->GetGameObject().SetActive(false);
}

} // namespace Veltmoor
