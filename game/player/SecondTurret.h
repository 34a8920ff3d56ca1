#pragma once
// The companion turret: it wears the player's skin, rides beside the player at a fixed distance on the
// side it came in on, and dies on a dead-zone contact (unless protected) with a flicker and an
// explosion. Its turret's own gun stays off; its holder fires for it.
#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Routine.h"

namespace Veltmoor
{

class SecondTurretSettings;
class Turret;

class SecondTurret final : public Platform::Component
{
public:
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &SecondTurret::Construct); }
    /// `settings` must outlive the companion.
    void Construct(const SecondTurretSettings& settings);

    const SecondTurretSettings* Settings() const { return settings; }
    /// The turret inside, or nullptr before ChangeTurret (or once it has become the player's).
    ::Veltmoor::Turret* Turret() const { return turret.Get(); }
    /// Where its volleys leave: the muzzle of the turret inside.
    Platform::Transform* ShootPoint() const;
    Platform::Transform* Target() const;
    bool IsInvulnerable() const { return isInvulnerability; }
    bool IsDying() const { return dying; }

    /// Takes `turret` (made under this object) as its own: re-sorted and listened to for hits.
    void ChangeTurret(::Veltmoor::Turret& turret);
    /// The transform it follows, or nullptr to stand still.
    void SetTarget(Platform::Transform* transform);
    void ActivateInvulnerability() { isInvulnerability = true; }
    void DeactivateInvulnerability() { isInvulnerability = false; }
    /// Forgets its target and starts the dying flicker; the explosion and the object's end follow.
    void Kill();

    /// A lethal contact, raised once.
    Platform::Event<> OnDead;

    void Update() override;

private:
    void Hit();
    Platform::Routine Flicker();

    const SecondTurretSettings* settings = nullptr;
    Platform::Handle<::Veltmoor::Turret> turret;
    Platform::Handle<Platform::GameObject> target;
    Platform::Vector2 lastPosition;
    Platform::Vector2 moveVelocity;
    Platform::Vector2 lastMovePosition;
    bool isInvulnerability = false;
    bool dying = false;
    Platform::Connection graphicHit;
};

} // namespace Veltmoor
