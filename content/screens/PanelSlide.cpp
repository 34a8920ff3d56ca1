/*
 * Moves one panel left to right through the screen with tweens. Setup must come first, as Show and
 * Hide do nothing without a panel. Both end in Slide, which holds the shared tween.
 */
#include "content/screens/PanelSlide.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor::Screens
{

void PanelSlide::Setup(Platform::RectTransform& rect, Platform::Vector2 restingAt, float beyond,
                       float slideSeconds)
{
    panel = &rect;
    shown = restingAt;
    offset = beyond;
    seconds = slideSeconds;
}

void PanelSlide::Show(float delay)
{
    if (!panel) return;
    panel->GetGameObject().SetActive(true);
    // Put at the start at once, even with a delay, so the panel waits out of sight: resting at 0
    // with an offset of 1200 it goes from -1200 to 0.
    panel->SetAnchoredPosition({shown.x - offset, shown.y});
    Slide(shown.x, delay, true);
}

void PanelSlide::Hide(float delay)
{
    if (!panel) return;
    Slide(shown.x + offset, delay, false);
}

void PanelSlide::Slide(float toX, float delay, bool showing)
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    Platform::RectTransform* rect = panel;
    // Drops a slide still running, so that two tweens never write the same position.
    tweens->KillTarget(rect);
    const auto get = [rect] { return rect->AnchoredPosition(); };
    const auto set = [rect](Platform::Vector2 v) { rect->SetAnchoredPosition(v); };
    auto tween = tweens->To<Platform::Vector2>(get, set, Platform::Vector2{toX, shown.y}, seconds)
                     .SetDelay(delay)
                     .SetTarget(rect)
                     .SetLink(GetGameObject().GetHandle())
                     .SetEase(showing ? Platform::Ease::OutBack : Platform::Ease::InBack);
    if (!showing)
    {
        // Copied into the callback, which then needs nothing from this component when the slide
        // ends.
        const Platform::Vector2 waiting{shown.x - offset, shown.y};
        tween.OnComplete(
            [rect, waiting]
            {
                rect->SetAnchoredPosition(waiting);
                rect->GetGameObject().SetActive(false);
            });
    }
}

} // namespace Veltmoor::Screens
