/*
 * Switches a set of bodies between kinematic and falling, and throws them by setting their
 * velocities directly. The pushes share the tuning ranges and the random source taken in
 * Construct, which must run before any of them. Floor and wall pushes add torque to the centre
 * alone, while a split spins each body separately.
 */
#include "game/enemies/Ragdoll.h"

#include "game/enemies/RagdollSettings.h"
#include "game/foundation/RandomSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

void Ragdoll::SetBodies(Platform::Rigidbody& centerBody, std::vector<Platform::Rigidbody*> bodies)
{
    center = &centerBody;
    rigidbodies = std::move(bodies);
}

void Ragdoll::OnInject(Platform::Injector& injector)
{
    injector.Call(this, &Ragdoll::Construct);
}

void Ragdoll::Construct(const RagdollSettings& settings, RandomSource& randomSource)
{
    random = &randomSource;
    rotationForce = settings.RotationForce();
    leftRightBounceByWall = settings.LeftRightBounceByWall();
    upDownBounceByWall = settings.UpDownBounceByWall();
    leftRightBounceByFloor = settings.LeftRightBounceByFloor();
    upBounceByFloor = settings.UpBounceByFloor();
}

float Ragdoll::Draw(const MinMax& range)
{
    return random->Range(range.Min(), range.Max());
}

void Ragdoll::FixedUpdate()
{
    // Box2D keeps the bodies in the plane; a z that crept into the centre's transform (a parent moved in
    // depth) must not carry the drawn ragdoll out of its sorting plane.
    if (!center) return;
    Platform::Transform& t = center->GetTransform();
    const Platform::Vector3 p = t.Position();
    if (p.z != 0.0f) t.SetPosition({p.x, p.y, 0.0f});
}

void Ragdoll::ActivateRagdoll()
{
    // Listeners run while the bodies have not yet been released by this call.
    OnRagdollActivated.Invoke();
    for (Platform::Rigidbody* body : rigidbodies)
        body->SetKinematic(false);
}

void Ragdoll::DeactivateRagdoll()
{
    for (Platform::Rigidbody* body : rigidbodies)
        body->SetKinematic(true);
}

void Ragdoll::PushByFloor()
{
    // Read before the loop, because the centre is itself one of the bodies whose velocity is
    // overwritten there.
    const float centerVx = center ? center->Velocity().x : 0.0f;
    for (Platform::Rigidbody* body : rigidbodies)
    {
        const float r = Draw(leftRightBounceByFloor);
        const float v = Draw(upBounceByFloor);
        // Only the sign of the product counts, and the sideways speed is 1 either way: r = -2 with
        // the centre moving at 3 gives -6, so the body goes left. A centre that is missing or at
        // rest gives 0, which also means left.
        body->SetVelocity({r * centerVx > 0.0f ? 1.0f : -1.0f, v});
    }
    if (center) AddRandomTorque(*center);
}

void Ragdoll::PushByFloor(float directionX)
{
    // The bodies share the sideways speed, but each draws its own upward speed.
    for (Platform::Rigidbody* body : rigidbodies)
        body->SetVelocity({directionX, Draw(upBounceByFloor)});
    if (center) AddRandomTorque(*center);
}

void Ragdoll::PushByWall(bool isLeftWall, bool pushUp)
{
    // The arguments choose the signs and the draws the sizes: off the left wall with pushUp, draws
    // of 3 and 2 give (3, -2). Both are drawn once, so the bodies leave the wall with one common
    // velocity.
    const float h = (isLeftWall ? 1.0f : -1.0f) * Draw(leftRightBounceByWall);
    const float v = (pushUp ? -1.0f : 1.0f) * Draw(upDownBounceByWall);
    for (Platform::Rigidbody* body : rigidbodies)
        body->SetVelocity({h, v});
    if (center) AddRandomTorque(*center);
}

void Ragdoll::PushBySplit(Platform::Vector3 direction)
{
    // Comes before the torques below, since a kinematic body does not respond to torque.
    ActivateRagdoll();
    ChangeMask(SplitLayer);
    for (Platform::Rigidbody* body : rigidbodies)
    {
        body->SetVelocity(direction.XY());
        AddRandomTorque(*body);
    }
}

void Ragdoll::AddRandomTorque()
{
    for (Platform::Rigidbody* body : rigidbodies)
        AddRandomTorque(*body);
}

void Ragdoll::AddRandomTorque(Platform::Rigidbody& body)
{
    // Three axes are drawn though the plane keeps only z: every push then takes the same number of draws
    // whatever the bodies do, which keeps seeded runs in step.
    const float a = static_cast<float>(random->Range(100, 360));
    const float b = static_cast<float>(random->Range(100, 360));
    const float c = static_cast<float>(random->Range(100, 360));
    // The three draws are positive, so the sense of the spin follows the sign of rotationForce.
    body.AddTorque(Platform::Vector3{a, b, c} * rotationForce);
}

void Ragdoll::ChangeMask(int mask)
{
    for (Platform::Rigidbody* body : rigidbodies)
        body->GetGameObject().SetLayer(mask);
}

} // namespace Veltmoor
