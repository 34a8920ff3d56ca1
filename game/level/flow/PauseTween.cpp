/*
 * Show and Hide both go through MoveTo, which replaces a slide in progress with a new one, so the
 * latest call decides where the button ends up.
 */
#include "game/level/flow/PauseTween.h"

#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

void PauseTween::Show()
{
    MoveTo(settings.showPosition, settings.showDuration, settings.showDelay);
}

void PauseTween::Hide()
{
    MoveTo(settings.hidePosition, settings.hideDuration, 0);
}

void PauseTween::MoveTo(Platform::Vector2 to, float seconds, float delay)
{
    if (!button) return;
    if (running.IsActive()) running.Kill();
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // With no tween manager or no positive duration the button jumps to its place at once, and the
    // delay is ignored.
    if (!tweens || seconds <= 0)
    {
        button->SetAnchoredPosition(to);
        return;
    }
    running = Platform::UiTweens::AnchorPos(*tweens, *button, to, seconds)
                  .SetDelay(delay)
                  .SetEase(Platform::Ease::OutBack)
                  .SetUpdate(true);
}

} // namespace Veltmoor
