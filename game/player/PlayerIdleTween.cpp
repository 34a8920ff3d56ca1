/*
 * Sways the turret with a chain of one-way tweens, each starting the next in the opposite
 * direction when it completes. OnEnable starts the chain and OnDisable breaks it, while Update
 * feeds the resulting travel to the turret's animations.
 */
#include "game/player/PlayerIdleTween.h"

#include "game/player/PlayerIdleTweenSettings.h"
#include "game/player/TurretAnimations.h"
#include "game/player/TurretHolder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Veltmoor
{

namespace
{
Platform::Vector2 Flat(Platform::Vector3 p)
{
    return {p.x, p.y};
}
} // namespace

void PlayerIdleTween::Construct(const PlayerIdleTweenSettings& settings)
{
    this->settings = &settings;
}

void PlayerIdleTween::OnEnable()
{
    // Taken afresh so that travel made while this component was disabled is not animated as one
    // big step.
    lastPosition = Flat(GetTransform().Position());
    moveSequence.Kill();
    MoveTo(true);
}

void PlayerIdleTween::MoveTo(bool right)
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // Returning here starts no tween, so the sway stays still until the next OnEnable.
    if (!tweens || !settings || !turretHolder) return;
    const float x = right ? settings->RightPositionX() : settings->LeftPositionX();
    // Each leg starts where the last one ended, so the first leg, from wherever a level left the turret,
    // joins the back-and-forth without a jump.
    moveSequence = tweens->MoveX(turretHolder->GetTransform(), x, settings->MoveDuration())
                       .SetEase(Platform::Ease::InOutSine)
                       .OnComplete([this, right] { MoveTo(!right); });
}

void PlayerIdleTween::Update()
{
    const Platform::Vector2 position = Flat(GetTransform().Position());
    if (turretHolder)
        if (TurretAnimations* animations = turretHolder->TurretAnimations())
            animations->Move(lastPosition, position);
    lastPosition = position;
}

void PlayerIdleTween::OnDisable()
{
    // The completion callback captures this and would start another leg, so the tween must not
    // outlive the enabled state.
    moveSequence.Kill();
}

} // namespace Veltmoor
