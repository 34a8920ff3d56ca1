/*
 * Slides the score widget to its resting place and scales it down or back up, by tween when the
 * scene has a TweenManager and by a direct jump when it has none. Without a widget neither call
 * does anything.
 */
#include "game/level/flow/ScoreCounterTween.h"

#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

void ScoreCounterTween::Show(float)
{
    if (!scoreCounter) return;
    if (auto* tweens = GetScene().GetSystem<Platform::TweenManager>())
    {
        tweens->KillTarget(scoreCounter);
        Platform::UiTweens::AnchorPos(*tweens, *scoreCounter, settings.showPosition, settings.showDuration)
            .SetEase(Platform::Ease::OutBack);
    }
    else
    {
        scoreCounter->SetAnchoredPosition(settings.showPosition);
    }
}

void ScoreCounterTween::ScaleTo(float scale)
{
    if (!scoreCounter) return;
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!tweens)
    {
        scoreCounter->SetLocalScale({scale, scale});
        return;
    }
    // Drops a scale tween still running, so a quick Collapse and Uncollapse do not pull the widget
    // two ways.
    tweens->KillTarget(&scoreCounter->GetTransform());
    tweens->Scale(scoreCounter->GetTransform(), scale, collapseDuration).SetUpdate(true);
}

} // namespace Veltmoor
