/*
 * Keeps a Box2D body and its object's transform in step, in both directions. SyncFromTransform
 * carries a move made by game code to the body, and WritePose carries the simulated pose back;
 * both record the transform's version, so that neither takes the other's write for a new move.
 * OnEnable builds the body, its colliders and its mass in that order, and ReleaseBody takes them
 * apart. StartMove and EndMove go around one physics step to drive a kinematic body to a target.
 * While there is no body, settings and velocities wait in fields that CreateBody reads.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Box2dConvert.h"
#include "platform/physics/ColliderRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cmath>

namespace Veltmoor::Platform
{

using PhysicsDetail::FromB2;
using PhysicsDetail::ToB2;

namespace
{
// Relative, since float angles and positions lose absolute precision as they grow.
bool Near(float a, float b)
{
    // The tolerance is about 1e-5 near zero and about 0.01 at 1000. NaN compares false and so
    // counts as a difference.
    return std::fabs(a - b) <= 1e-5f * (1.0f + std::fabs(b));
}
bool Finite(Vector2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}
} // namespace

Rigidbody::~Rigidbody()
{
    // Destroyed without OnDisable (a scene freeing what its hooks keep making): the world must not keep it.
    if (world_ != nullptr && body_ != nullptr) ReleaseBody();
}

void Rigidbody::OnEnable()
{
    PhysicsWorld* world = GetScene().GetSystem<PhysicsWorld>();
    if (world == nullptr)
    {
        Log::Warning("Rigidbody on '", GetGameObject().Name(),
                     "' has no PhysicsWorld in its scene and will not move");
        return;
    }
    // A refusal leaves world_ and body_ null, so the component goes on as one without a body.
    if (world->RefuseWhileStepping("Enabling a Rigidbody")) return;
    world_ = world;
    // CreateBody reads transform_, the colliders need a body to attach to, and ApplyMass sums over
    // the attached slots, so this order has to stay. Marking the joints dirty comes last: a joint
    // that was waiting for this body can now be built.
    transform_ = &GetTransform();
    CreateBody();
    world_->AddBody(*this);
    world_->AttachColliders(*this);
    ApplyMass();
    world_->MarkJointsDirty();
}

void Rigidbody::OnDisable()
{
    if (world_ == nullptr || body_ == nullptr) return;
    if (world_->RefuseWhileStepping("Disabling a Rigidbody")) return;
    ReleaseBody();
}

void Rigidbody::ReleaseBody()
{
    // The queue, the colliders and the joints let go of the body before DestroyBody, which frees
    // any fixtures and joints still on it and would leave their owners with dangling pointers.
    // world_ is cleared last because each step before it needs it.
    if (moveQueued_) world_->CancelMove(*this);
    moveQueued_ = movePosition_ = moveRotation_ = false;
    world_->DetachColliders(*this);
    world_->DestroyJointsOf(*body_);
    world_->Native().DestroyBody(body_);
    body_ = nullptr;
    // A body made again later (a pooled object coming back) starts at rest.
    velocity_ = {};
    angularVelocity_ = 0.0f;
    world_->RemoveBody(*this);
    world_ = nullptr;
}

void Rigidbody::CreateBody()
{
    const Vector3 p = transform_->Position();
    const float angle = transform_->Angle() * Mathf::Deg2Rad;
    b2BodyDef def;
    def.type = kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position.Set(p.x, p.y);
    def.angle = angle;
    def.linearVelocity = ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.gravityScale = useGravity_ ? gravityScale_ : 0.0f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world_->Native().CreateBody(&def);
    syncedVersion_ = transform_->Version();
    syncedZ_ = p.z;
    scale_ = transform_->LossyScale().XY();
    // The starting pose counts as already written, so the first sync or write does not see a move
    // that nobody made.
    writtenX_ = p.x;
    writtenY_ = p.y;
    writtenAngle_ = angle;
}

void Rigidbody::SyncFromTransform()
{
    // The version is a cheap test for "nothing changed". During a step this returns without
    // touching syncedVersion_, so a later call can still notice the change.
    if (body_ == nullptr || transform_->Version() == syncedVersion_ || world_->IsStepping()) return;
    const Vector3 p = transform_->Position();
    const float angle = transform_->Angle() * Mathf::Deg2Rad;
    bool rebuilt = false;
    // SyncScale stands on the left of || so that it runs for every slot; the other way round, the
    // first rebuilt collider would keep the rest from being scaled.
    for (std::uint32_t slot : colliderSlots_)
        rebuilt = world_->Colliders().SyncScale(slot) || rebuilt;
    if (rebuilt) ApplyMass();
    if (const Vector2 scale = transform_->LossyScale().XY(); scale != scale_)
    {
        // Joint anchors are stored multiplied by the scale, so they have to be placed again even
        // when the pose itself did not move.
        scale_ = scale;
        world_->RescaleJointsOf(*body_);
    }
    // A bump of the version that left the pose where physics put it (a z change, a parent moved by a
    // rounding error) must not teleport the body: that would cut its motion short.
    const bool moved = !Near(p.x, writtenX_) || !Near(p.y, writtenY_) || !Near(angle, writtenAngle_);
    if (moved)
    {
        body_->SetTransform(b2Vec2(p.x, p.y), angle);
        body_->SetAwake(true);
    }
    syncedVersion_ = transform_->Version();
    syncedZ_ = p.z;
    // Changes within the tolerance leave the written pose alone, so they add up against one
    // reference instead of slipping by one at a time. Near x = 0, a nudge of 6e-6 m passes
    // unnoticed, and a second one makes 1.2e-5 and moves the body.
    if (!moved) return;
    writtenX_ = p.x;
    writtenY_ = p.y;
    writtenAngle_ = angle;
}

bool Rigidbody::WritePose(bool force)
{
    const b2Vec2& p = body_->GetPosition();
    const float angle = body_->GetAngle();
    // Compared exactly, unlike in SyncFromTransform: the slowest drift must reach the transform,
    // while a resting body costs no write.
    if (!force && p.x == writtenX_ && p.y == writtenY_ && angle == writtenAngle_) return false;
    transform_->SetPositionAndAngle({p.x, p.y, syncedZ_}, angle * Mathf::Rad2Deg);
    // Read after our own write, or the next SyncFromTransform would take it for a move by game
    // code.
    syncedVersion_ = transform_->Version();
    writtenX_ = p.x;
    writtenY_ = p.y;
    writtenAngle_ = angle;
    return true;
}

void Rigidbody::ApplyMass()
{
    if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
    b2MassData total;
    total.mass = 0.0f;
    total.center.SetZero();
    total.I = 0.0f;
    for (std::uint32_t slot : colliderSlots_)
    {
        // Inertia is taken about the body's origin for each part, so the parts can simply be
        // added; centres are weighted by mass. Parts of 1 and 3 kg at x = 0 and 2 give a centre of
        // 1.5, and with mass_ at 2 the summed inertia is scaled by 2 / 4.
        const b2MassData part = world_->Colliders().At(slot).shape.ComputeMass();
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    b2MassData data;
    data.mass = mass_;
    if (total.mass > 0.0f)
    {
        // Same distribution as the shapes at density 1, scaled to the mass we were given.
        data.center = (1.0f / total.mass) * total.center;
        data.I = total.I * (mass_ / total.mass);
    }
    else
    {
        data.center.SetZero();
        data.I = mass_ / 6.0f; // a 1 m square of that mass, so a body without colliders still turns
    }
    body_->SetMassData(&data);
}

void Rigidbody::ApplyGravity()
{
    if (body_ == nullptr) return;
    body_->SetGravityScale(useGravity_ ? gravityScale_ : 0.0f);
    // A sleeping body is not simulated, so without this it would hang in the air after gravity is
    // turned on.
    body_->SetAwake(true);
}

void Rigidbody::SetKinematic(bool kinematic)
{
    if (kinematic_ == kinematic) return;
    if (body_ != nullptr && world_->RefuseWhileStepping("Rigidbody::SetKinematic")) return;
    kinematic_ = kinematic;
    if (kinematic) Freeze();
    if (body_ == nullptr) return;
    // The early return for an unchanged value keeps this count from being changed twice for one
    // switch.
    world_->kinematicBodies_ += kinematic ? 1 : -1;
    SyncFromTransform();
    body_->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    ApplyMass(); // SetType recomputed mass from densities, which we keep at zero
    body_->SetAwake(true);
}

void Rigidbody::SetMass(float kilograms)
{
    // The negated test catches NaN as well. AddImpulse divides by mass_, so zero must never be
    // stored.
    if (!(kilograms > 0.0f) || !std::isfinite(kilograms))
    {
        Log::Error("Rigidbody::SetMass refused on '", GetGameObject().Name(), "': ", kilograms,
                   " kg is not > 0");
        return;
    }
    mass_ = kilograms;
    ApplyMass();
}

void Rigidbody::SetGravityScale(float scale)
{
    gravityScale_ = std::isfinite(scale) ? scale : 1.0f;
    ApplyGravity();
}

void Rigidbody::SetUseGravity(bool use)
{
    useGravity_ = use;
    ApplyGravity();
}

void Rigidbody::SetLinearDamping(float perSecond)
{
    linearDamping_ = std::isfinite(perSecond) && perSecond > 0.0f ? perSecond : 0.0f;
    if (body_ != nullptr) body_->SetLinearDamping(linearDamping_);
}

void Rigidbody::SetAngularDamping(float perSecond)
{
    angularDamping_ = std::isfinite(perSecond) && perSecond > 0.0f ? perSecond : 0.0f;
    if (body_ != nullptr) body_->SetAngularDamping(angularDamping_);
}

Vector2 Rigidbody::Position() const
{
    if (body_ == nullptr) return GetTransform().Position().XY();
    // Reading is logically const; catching up with a move of the transform first keeps it truthful.
    const_cast<Rigidbody*>(this)->SyncFromTransform();
    return FromB2(body_->GetPosition());
}

float Rigidbody::Rotation() const
{
    if (body_ == nullptr) return GetTransform().Angle();
    const_cast<Rigidbody*>(this)->SyncFromTransform();
    return body_->GetAngle() * Mathf::Rad2Deg;
}

void Rigidbody::SetPosition(Vector2 world)
{
    if (!Finite(world)) return;
    Transform& t = GetTransform();
    const Vector3 p = t.Position();
    // The transform is moved first and the body follows through SyncFromTransform, so a teleport
    // takes the same path whoever makes it.
    t.SetPosition({world.x, world.y, p.z});
    SyncFromTransform();
}

void Rigidbody::SetRotation(float degrees)
{
    if (!std::isfinite(degrees)) return;
    Transform& t = GetTransform();
    t.SetPositionAndAngle(t.Position(), degrees);
    SyncFromTransform();
}

void Rigidbody::MovePosition(Vector2 world)
{
    if (!Finite(world)) return;
    if (body_ == nullptr || !kinematic_)
    {
        SetPosition(world);
        return;
    }
    moveTarget_ = world;
    movePosition_ = true;
    // Position and rotation share one queue entry; a repeated call before the step just replaces
    // the target.
    if (!moveQueued_) world_->QueueMove(*this);
    moveQueued_ = true;
}

void Rigidbody::MoveRotation(float degrees)
{
    if (!std::isfinite(degrees)) return;
    if (body_ == nullptr || !kinematic_)
    {
        SetRotation(degrees);
        return;
    }
    moveAngle_ = degrees * Mathf::Deg2Rad;
    moveRotation_ = true;
    if (!moveQueued_) world_->QueueMove(*this);
    moveQueued_ = true;
}

void Rigidbody::StartMove(float dt)
{
    // Set aside before the move overwrites them, for EndMove to restore. A target 1 m away with a
    // dt of 0.02 s gives 50 m/s; an axis without a target keeps its own velocity.
    ownVelocity_ = FromB2(body_->GetLinearVelocity());
    ownAngularVelocity_ = body_->GetAngularVelocity();
    if (!kinematic_) return; // made dynamic since: the move is dropped
    if (movePosition_)
        body_->SetLinearVelocity(ToB2((moveTarget_ - FromB2(body_->GetPosition())) * (1.0f / dt)));
    if (moveRotation_) body_->SetAngularVelocity((moveAngle_ - body_->GetAngle()) / dt);
    body_->SetAwake(true);
}

void Rigidbody::EndMove()
{
    // A body made dynamic since StartMove keeps the velocity the simulation gave it, and just the
    // flags are cleared.
    if (kinematic_)
    {
        // Box2D moves a body at most 2 m and a quarter turn per step; a longer move jumps the rest.
        const b2Vec2 target = movePosition_ ? ToB2(moveTarget_) : body_->GetPosition();
        const float angle = moveRotation_ ? moveAngle_ : body_->GetAngle();
        // A 5 m move gets 2 m from the step and jumps the other 3 here. The first threshold is a
        // squared distance, so it stands for 0.1 mm.
        if (b2DistanceSquared(target, body_->GetPosition()) > 1e-8f ||
            std::fabs(angle - body_->GetAngle()) > 1e-4f)
            body_->SetTransform(target, angle);
        body_->SetLinearVelocity(ToB2(ownVelocity_));
        body_->SetAngularVelocity(ownAngularVelocity_);
    }
    moveQueued_ = movePosition_ = moveRotation_ = false;
}

Vector2 Rigidbody::Velocity() const
{
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector2 velocity)
{
    if (!Finite(velocity)) return;
    if (body_ == nullptr)
    {
        velocity_ = velocity;
        return;
    }
    body_->SetLinearVelocity(ToB2(velocity)); // wakes the body when non-zero
}

float Rigidbody::AngularVelocity() const
{
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond)
{
    if (!std::isfinite(degreesPerSecond)) return;
    if (body_ == nullptr)
    {
        angularVelocity_ = degreesPerSecond;
        return;
    }
    body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody::AddForce(Vector2 force)
{
    // A force acts over a step, so without a body it is dropped, where an impulse is kept as
    // velocity.
    if (body_ != nullptr && Finite(force)) body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody::AddImpulse(Vector2 impulse)
{
    if (!Finite(impulse) || kinematic_) return;
    if (body_ == nullptr)
    {
        // The same change Box2D would make: 6 newton-seconds on 2 kg add 3 m/s.
        velocity_ += impulse * (1.0f / mass_);
        return;
    }
    body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Rigidbody::AddVelocityChange(Vector2 deltaVelocity)
{
    // SetLinearVelocity does act on kinematic bodies, so they have to be turned away here.
    if (!Finite(deltaVelocity) || kinematic_) return;
    if (body_ == nullptr)
    {
        velocity_ += deltaVelocity;
        return;
    }
    body_->SetLinearVelocity(body_->GetLinearVelocity() + ToB2(deltaVelocity));
    // SetLinearVelocity wakes a body just when the new velocity is non-zero; this covers a change
    // that cancels it out.
    body_->SetAwake(true);
}

void Rigidbody::AddTorque(float torque)
{
    if (body_ != nullptr && std::isfinite(torque)) body_->ApplyTorque(torque, true);
}

void Rigidbody::Freeze()
{
    // The kept velocities are cleared too, so a body made later does not start with old motion.
    velocity_ = {};
    angularVelocity_ = 0.0f;
    if (body_ == nullptr) return;
    body_->SetLinearVelocity(b2Vec2_zero);
    body_->SetAngularVelocity(0.0f);
}

bool Rigidbody::IsSleeping() const
{
    return body_ != nullptr && !body_->IsAwake();
}

void Rigidbody::WakeUp()
{
    if (body_ != nullptr) body_->SetAwake(true);
}

} // namespace Veltmoor::Platform
