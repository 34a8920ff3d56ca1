/*
 * Flies a boss shell by shifting its transform or by a physics impulse, and ends the flight at the
 * first trigger contact, which deals the hit before the object is hidden.
 */
#include "game/enemies/BossShell.h"

#include "game/enemies/IHit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

void BossShell::Initialize(float speed, Platform::Vector3 direction, int firepower)
{
    this->speed = speed;
    this->direction = direction;
    this->firepower = firepower;
    // Clearing both flags lets the new flight react to a contact and to Disable again.
    isHit = false;
    hidden = false;
}

void BossShell::Move()
{
    Platform::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + direction * (speed * GetTime().DeltaTime()));
}

void BossShell::Push(Platform::Vector3 impulse)
{
    if (body) body->AddImpulse(impulse.XY());
}

void BossShell::OnTriggerEnter(Platform::Collider& other)
{
    if (isHit || hidden) return;
    isHit = true;
    // The physics layers let it meet only the turret and the arena: whatever can be hit there is the
    // player.
    if (IHit* hit = other.GetGameObject().Root().GetComponent<IHit>()) hit->Hit(HitType::Normal, firepower);
    Disable();
}

void BossShell::Disable()
{
    if (hidden) return;
    hidden = true;
    GetGameObject().SetActive(false);
    // Raised last, because the listener may destroy this shell; no member may be used after it.
    onHid.Invoke(*this);
}

} // namespace Veltmoor
