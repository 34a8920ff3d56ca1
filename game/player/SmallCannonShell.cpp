/*
 * Steers a physics body toward a target and deals damage by the kind of enemy touched. Initialize
 * resets the shell and stores the target, Move sets the body's velocities anew each step, and the
 * first contact ends the flight.
 */
#include "game/player/SmallCannonShell.h"

#include "game/enemies/BaseEnemy.h"
#include "platform/physics/Rigidbody.h"

namespace Veltmoor
{

void SmallCannonShell::Initialize(const SmallCannonShellSettings& shellSettings, Platform::Transform& aim,
                                  float firepower)
{
    // The direction and the zero firepower go unused, as this class has its own Move and
    // OnTriggerEnter; the call is for the settings, the skin and clearing isHit.
    ShellOf::Initialize(shellSettings, {0, 1, 0}, 0);
    SetTarget(aim);
    playerFirepower = firepower;
}

void SmallCannonShell::SetTarget(Platform::Transform& aim)
{
    // A handle rather than a pointer, so Move can tell when the target's object is gone.
    target = aim.GetGameObject().GetHandle();
}

void SmallCannonShell::Move()
{
    Platform::GameObject* aim = target.Get();
    if (!aim)
    {
        // A target set by the listener is followed from the next Move, since `aim` was read
        // before.
        OnTargetNotFound.Invoke(*this);
        return;
    }
    if (!rigidbody || !settings) return;
    const Platform::Vector2 up = GetTransform().Up();
    rigidbody->SetVelocity(up * settings->MoveSpeed());
    const Platform::Vector3 to = aim->GetTransform().Position() - GetTransform().Position();
    // The z of (to × up): positive when the target lies to the right of the flight, so the shell turns
    // clockwise (a negative angular velocity) toward it.
    const float crossZ = to.x * up.y - to.y * up.x;
    // With up (0, 1), a target offset of (3, 4) gives crossZ 3, so a rotation speed of 2 yields
    // -6; an offset of (-3, 4) yields +6.
    rigidbody->SetAngularVelocity(-crossZ * settings->RotationSpeed());
}

void SmallCannonShell::OnTriggerEnter(Platform::Collider& other)
{
    if (isHit) return;
    isHit = true;
    if (auto* enemy = other.GetGameObject().Root().GetComponent<BaseEnemy>(); enemy && settings)
    {
        // Damage is cut to a whole number: 25 percent of 90 health is 22.5 and deals 22.
        switch (enemy->HitableType())
        {
        case HitableType::Zombie:
        case HitableType::BonusBox:
            enemy->Hit(HitType::Normal,
                       static_cast<int>(static_cast<float>(settings->ZombieFirepowerPercent()) / 100.0f *
                                        static_cast<float>(enemy->MaxHealth())));
            break;
        case HitableType::Boss:
            enemy->Hit(HitType::Normal,
                       static_cast<int>(playerFirepower *
                                        static_cast<float>(settings->MultiplierPlayerFirepower())));
            break;
        // No damage, but the shell is still spent.
        case HitableType::Player:
            break;
        }
    }
    HitEffect();
    Disable();
}

} // namespace Veltmoor
