/*
 * Follows a target sideways each frame, animates the turret inside by the distance covered, and
 * handles its death. ChangeTurret connects the graphic's hits to Hit, which raises OnDead; a
 * listener is expected to answer with Kill, which runs Flicker and ends the object. The turret and
 * target are held by handles and checked at each use.
 */
#include "game/player/SecondTurret.h"

#include "game/player/GraphicHolder.h"
#include "game/player/SecondTurretSettings.h"
#include "game/player/Turret.h"
#include "game/player/TurretAnimations.h"
#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <cmath>

namespace Veltmoor
{

void SecondTurret::Construct(const SecondTurretSettings& companionSettings)
{
    settings = &companionSettings;
}

Platform::Transform* SecondTurret::ShootPoint() const
{
    const ::Veltmoor::Turret* own = turret.Get();
    return own ? &own->ShootPoint() : nullptr;
}

Platform::Transform* SecondTurret::Target() const
{
    Platform::GameObject* object = target.Get();
    return object ? &object->GetTransform() : nullptr;
}

void SecondTurret::SetTarget(Platform::Transform* transform)
{
    target = transform ? transform->GetGameObject().GetHandle() : Platform::Handle<Platform::GameObject>{};
}

void SecondTurret::ChangeTurret(::Veltmoor::Turret& own)
{
    turret = own;
    if (settings) own.GraphicHolder().ChangeSorting(settings->sortingLayer, settings->orderInLayerModifier);
    graphicHit = own.GraphicHolder().OnHit().Connect<&SecondTurret::Hit>(this);
    const Platform::Vector3 p = GetTransform().Position();
    // Both start at the present place, so the first Update neither animates a jump from the origin
    // nor drifts towards it.
    lastPosition = lastMovePosition = {p.x, p.y};
}

void SecondTurret::Hit()
{
    // A companion without a target cannot be hit, which also covers one that is dying, since Kill
    // clears the target.
    if (isInvulnerability || !Target()) return;
    // Disconnected before the event, so a second contact cannot raise OnDead again.
    graphicHit.Disconnect();
    OnDead.Invoke();
}

void SecondTurret::Kill()
{
    // A repeated call would start a second flicker and a second explosion.
    if (dying) return;
    dying = true;
    target.Reset();
    graphicHit.Disconnect();
    StartRoutine(Flicker());
}

void SecondTurret::Update()
{
    Platform::Transform& transform = GetTransform();
    const Platform::Vector3 at = transform.Position();
    const Platform::Vector2 now{at.x, at.y};
    // Measures the move made since the previous Update, before this frame's step, so the animation
    // trails by one frame.
    if (::Veltmoor::Turret* own = turret.Get()) own->TurretAnimations().Move(lastPosition, now);
    lastPosition = now;
    const Platform::Transform* followed = Target();
    if (!followed || !settings) return;
    const Platform::Vector3 t = followed->Position();
    // Takes the target's height at once; only the horizontal gap decides whether a new place is
    // needed.
    const Platform::Vector2 here{at.x, t.y};
    const float dx = t.x - here.x;
    // With a distance of 1 and the target at x 3, a companion at 1 heads for 2 and one at 5 heads
    // for 4, each staying on its side. Closer than 1, the previous goal is kept, so the companion
    // is not pushed away.
    if (std::hypot(dx, 0.0f) >= settings->minDistanceToTarget)
        lastMovePosition = {t.x + (dx > 0 ? -settings->minDistanceToTarget : settings->minDistanceToTarget),
                            t.y};
    const Platform::Vector2 smoothed = Platform::Vector2::SmoothDamp(
        here, lastMovePosition, moveVelocity, settings->moveSpeed, GetTime().DeltaTime());
    transform.SetPosition({smoothed.x, smoothed.y, 0.0f});
}

Platform::Routine SecondTurret::Flicker()
{
    bool flag = false;
    float elapsed = 0, step = 0;
    const float rate = settings ? settings->flickRate : 0.1f;
    // Without settings the duration is 0: the loop is skipped and the object is destroyed straight
    // away.
    const float duration = settings ? settings->flickDuration : 0.0f;
    while (elapsed < duration)
    {
        const float dt = GetTime().DeltaTime();
        elapsed += dt;
        step += dt;
        if (step >= rate)
        {
            // The remainder is dropped: at a rate of 0.1 and frames of 0.04 s, the colour changes
            // every third frame, each 0.12 s.
            step = 0;
            // The flag starts false, so the first change paints white and the flicker colour first
            // shows at the second.
            if (::Veltmoor::Turret* own = turret.Get())
                own->GraphicHolder().ChangeColor(flag && settings ? settings->flickColor
                                                                  : Platform::Color::White());
            flag = !flag;
        }
        co_await Platform::WaitFrame{};
    }
    if (settings && GetScene().HasTemplate(settings->explosion))
    {
        Platform::GameObject& boom = GetScene().Instantiate(settings->explosion);
        boom.GetTransform().SetPositionAndAngle(GetTransform().Position(), 0.0f);
    }
    // Comes last because the explosion takes its position from this object.
    GetScene().Destroy(GetGameObject());
}

} // namespace Veltmoor
