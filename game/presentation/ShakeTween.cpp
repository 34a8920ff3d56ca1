/*
 * Chains the stages' rotations into one tween sequence. isShaking goes up when the sequence is
 * built and comes down on completion or destruction, which keeps Shake from starting a second one.
 */
#include "game/presentation/ShakeTween.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace Veltmoor
{

void ShakeTween::Shake()
{
    if (isShaking) return;
    Play(0, {});
}

void ShakeTween::OnDestroy()
{
    if (auto* tweens = GetScene().GetSystem<Platform::TweenManager>()) tweens->KillTarget(&GetTransform());
    isShaking = false;
}

void ShakeTween::Play(float delay, std::function<void()> then)
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // Leaves before the flag is raised: with nothing to play, `then` is not called and later
    // shakes are not blocked.
    if (!tweens || stages.empty()) return;
    isShaking = true;
    Platform::Sequence sequence = tweens->Sequence();
    if (delay > 0) sequence.AppendInterval(delay);
    for (const ShakeStage& stage : stages)
        sequence.Append(tweens->Rotate(GetTransform(), stage.rotation, stage.duration));
    sequence.SetTarget(&GetTransform());
    sequence.OnComplete(
        [this, then = std::move(then)]
        {
            isShaking = false;
            if (then) then();
        });
}

} // namespace Veltmoor
