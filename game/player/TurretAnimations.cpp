#include "game/player/TurretAnimations.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/EffectShootFlashEvent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace Veltmoor
{

void TurretAnimations::Configure(const Setup& setup)
{
    this->setup = setup;
    upGunPositionY = setup.gun ? setup.gun->LocalPosition().y : 0.0f;
}

void TurretAnimations::Shoot(float animationTime)
{
    shootSequence.Kill();
    if (Platform::Transform* gun = setup.gun)
    {
        // From rest every time, so volleys faster than the recoil never walk the barrel into the body.
        const Platform::Vector3 at = gun->LocalPosition();
        gun->SetLocalPosition({at.x, upGunPositionY, 0.0f});
        if (auto* tweens = GetScene().GetSystem<Platform::TweenManager>())
        {
            const float half = animationTime * 0.5f;
            Platform::Sequence recoil = tweens->Sequence();
            recoil.Append(tweens->MoveLocalY(*gun, setup.downGunPositionY, half))
                .Append(tweens->MoveLocalY(*gun, upGunPositionY, half));
            shootSequence = recoil;
        }
    }
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(EffectShootFlashEvent(setup.shootParticlesParent, setup.flashTexture));
}

void TurretAnimations::PlayDeadEffect(const std::vector<Platform::SpriteRenderer*>& skins)
{
    StartRoutine(DeadFlicker(skins));
}

void TurretAnimations::ChangeSkinsColor(const std::vector<Platform::SpriteRenderer*>& skins,
                                        Platform::Color color)
{
    for (Platform::SpriteRenderer* skin : skins)
        skin->material.color = color;
}

Platform::Routine TurretAnimations::DeadFlicker(std::vector<Platform::SpriteRenderer*> skins)
{
    float elapsed = 0.0f;
    float stepTimer = 0.0f;
    bool tint = true;
    ChangeSkinsColor(skins, setup.deadEffectColor);
    for (;;)
    {
        if (elapsed >= setup.deadEffectTime)
        {
            ChangeSkinsColor(skins, Platform::Color::White());
            co_return;
        }
        // Real time: the game is frozen while the second chance is offered, and the flicker must show.
        const float dt = GetTime().UnscaledDeltaTime();
        elapsed += dt;
        stepTimer += dt;
        if (stepTimer >= setup.deadFlickEffectTime)
        {
            // The first step keeps the tint, so the first tinted phase lasts two steps.
            stepTimer = 0.0f;
            ChangeSkinsColor(skins, tint ? setup.deadEffectColor : Platform::Color::White());
            tint = !tint;
        }
        co_await Platform::WaitFrame{};
    }
}

} // namespace Veltmoor
