/*
 * Moves and scales the level progress widget through the scene's tween manager, or sets the end
 * value at once when the scene has none. Slides are stopped by the RectTransform and scalings by
 * its Transform, so the two are replaced separately.
 */
#include "game/level/flow/LevelProgressTween.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

void LevelProgressTween::Show(float)
{
    if (!parts.levelProgress) return;
    if (auto* tweens = GetScene().GetSystem<Platform::TweenManager>())
    {
        // A slide still under way is stopped first, so that two tweens do not pull at the same
        // position.
        tweens->KillTarget(parts.levelProgress);
        Platform::UiTweens::AnchorPos(*tweens, *parts.levelProgress, settings.showPosition,
                                      settings.showDuration)
            .SetEase(Platform::Ease::OutBack);
    }
    else
    {
        parts.levelProgress->SetAnchoredPosition(settings.showPosition);
    }
    if (parts.progressBar) parts.progressBar->SetLocalScale({1, 1});
}

void LevelProgressTween::Hide(float)
{
    // The widget itself stays where it is; Reset is what moves it off.
    if (parts.canvasGroup) parts.canvasGroup->SetActive(false);
    if (parts.winBackground)
    {
        // Only the alpha changes, so the background keeps its tint for the next win.
        Platform::Color color = parts.winBackground->GetColor();
        color.a = 0;
        parts.winBackground->SetColor(color);
    }
}

void LevelProgressTween::Reset()
{
    if (!parts.levelProgress) return;
    // The kill must come before the position is set, or a running slide would carry the widget
    // away from its parking place on the next frame.
    if (auto* tweens = GetScene().GetSystem<Platform::TweenManager>())
        tweens->KillTarget(parts.levelProgress);
    parts.levelProgress->SetAnchoredPosition(settings.hidePosition);
}

void LevelProgressTween::ScaleTo(float scale)
{
    if (!parts.levelProgress) return;
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!tweens)
    {
        parts.levelProgress->SetLocalScale({scale, scale});
        return;
    }
    tweens->KillTarget(&parts.levelProgress->GetTransform());
    tweens->Scale(parts.levelProgress->GetTransform(), scale, parts.collapseDuration).SetUpdate(true);
}

} // namespace Veltmoor
