/*
 * Scales the element to its pressed or resting size with a short tween, and does nothing when the
 * scene has no tween manager.
 */
#include "game/presentation/ClickButtonTween.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Veltmoor
{

void ClickButtonTween::ScaleTo(Platform::Vector3 size)
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!tweens) return;
    // A release can come before the shrink has ended; killing that tween keeps two from driving
    // the scale at once.
    tweens->KillTarget(&GetTransform());
    tweens->Scale(GetTransform(), size, settings.changingSizeDuration).SetUpdate(true);
}

} // namespace Veltmoor
