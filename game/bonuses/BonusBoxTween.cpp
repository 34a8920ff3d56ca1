/*
 * Starts one long position shake on the transform given to Setup, which must be called before
 * StartShake.
 */
#include "game/bonuses/BonusBoxTween.h"

#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"

namespace Veltmoor
{

void BonusBoxTween::Setup(Platform::Transform& target, Platform::Vector3 shakeStrength, int shakeVibrato,
                          float shakeRandomness)
{
    shaken = &target;
    strength = shakeStrength;
    vibrato = shakeVibrato;
    randomness = shakeRandomness;
}

void BonusBoxTween::StartShake()
{
    if (isShaking) return;
    // Set before the lookups, so a call that finds no TweenManager or no target still counts as
    // the one start.
    isShaking = true;
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!tweens || !shaken) return;
    tweens->ShakePosition(*shaken, ShakeSeconds, strength, vibrato, randomness, true);
}

} // namespace Veltmoor
