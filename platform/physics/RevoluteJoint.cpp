/*
 * Turns the stored anchor, limits, friction and connected body into a Box2D revolute joint, and
 * drops that joint when they no longer fit. Enabling registers with the PhysicsWorld but makes no
 * joint; TryBuild does that once both bodies exist, measuring the connected anchor and rest angle
 * that Make then uses. A new anchor or connected body goes through Rebuild, so both are measured
 * afresh, while limits and friction are set on the live joint. A null joint_ means there is none,
 * a null world_ that the component is not registered.
 */
#include "platform/physics/RevoluteJoint.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

namespace Veltmoor::Platform
{

RevoluteJoint::~RevoluteJoint()
{
    // Destroyed without OnDisable (a scene freeing what its hooks keep making): the world must not keep it.
    if (world_ == nullptr) return;
    // The Box2D joint carries a pointer to this component in its user data, so it has to go before
    // the component does.
    DestroyJoint();
    world_->RemoveJoint(*this);
}

void RevoluteJoint::OnEnable()
{
    PhysicsWorld* world = GetScene().GetSystem<PhysicsWorld>();
    if (world == nullptr)
    {
        Log::Warning("RevoluteJoint on '", GetGameObject().Name(), "' has no PhysicsWorld in its scene");
        return;
    }
    world_ = world;
    world_->AddJoint(*this);
}

void RevoluteJoint::OnDisable()
{
    if (world_ == nullptr) return;
    if (world_->RefuseWhileStepping("Disabling a RevoluteJoint")) return;
    DestroyJoint();
    world_->RemoveJoint(*this);
    world_ = nullptr;
}

void RevoluteJoint::SetConnectedBody(Rigidbody* body)
{
    // Box2D cannot join a body to itself. The null test matters when this object has no Rigidbody:
    // both sides are null then, and null must still mean the world.
    if (body == GetComponent<Rigidbody>() && body != nullptr)
    {
        Log::Error("RevoluteJoint on '", GetGameObject().Name(), "' refused: it cannot connect its own body");
        return;
    }
    connected_ = Handle<Rigidbody>(body);
    // Kept apart from the handle, so a handle that yields null later makes TryBuild fail instead
    // of pinning this body to the world.
    toWorld_ = body == nullptr;
    Rebuild();
}

void RevoluteJoint::SetAnchor(Vector2 local)
{
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
    anchor_ = local;
    Rebuild();
}

void RevoluteJoint::SetLimits(float lowerDegrees, float upperDegrees)
{
    // Written as a negated <= so that NaN is refused too; equal limits pass.
    if (!(lowerDegrees <= upperDegrees))
    {
        Log::Error("RevoluteJoint::SetLimits refused on '", GetGameObject().Name(), "': lower ", lowerDegrees,
                   " is above upper ", upperDegrees);
        return;
    }
    lower_ = lowerDegrees;
    upper_ = upperDegrees;
    useLimits_ = true;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint_))
    {
        j->SetLimits(lower_ * Mathf::Deg2Rad, upper_ * Mathf::Deg2Rad);
        j->EnableLimit(true);
    }
}

void RevoluteJoint::SetUseLimits(bool use)
{
    useLimits_ = use;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint_)) j->EnableLimit(use);
}

float RevoluteJoint::Angle() const
{
    const auto* j = static_cast<const b2RevoluteJoint*>(joint_);
    return j ? j->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

void RevoluteJoint::SetFriction(float torque)
{
    friction_ = std::isfinite(torque) && torque > 0.0f ? torque : 0.0f;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint_))
    {
        j->EnableMotor(friction_ > 0.0f);
        j->SetMaxMotorTorque(friction_);
        j->GetBodyB()->SetAwake(true);
    }
}

bool RevoluteJoint::TryBuild()
{
    // Expects no joint in place, since Make overwrites joint_.
    if (world_ == nullptr) return false;
    Rigidbody* own = GetComponent<Rigidbody>();
    if (own == nullptr || own->world_ != world_ || own->body_ == nullptr) return false;
    b2Body* other = nullptr;
    Rigidbody* c = nullptr;
    if (toWorld_)
    {
        other = &world_->AnchorBody();
    }
    else
    {
        c = connected_.Get();
        if (c == nullptr || c->world_ != world_ || c->body_ == nullptr) return false;
        other = c->body_;
    }
    const Vector3 pivot = GetTransform().TransformPoint({anchor_.x, anchor_.y, 0.0f});
    // Divides the connected body's scale out, and Make multiplies it back in, because Box2D bodies
    // have no scale. A pivot at (3, 2.5) on an unrotated body at (3, 0) with scale 2 is kept as
    // (0, 1.25) and becomes (0, 2.5) in the joint.
    connectedAnchor_ = c != nullptr ? c->GetTransform().InverseTransformPoint(pivot).XY() : pivot.XY();
    // Box2D measures the angle of body B relative to body A: ours is this body relative to the connected one.
    restAngle_ = own->body_->GetAngle() - other->GetAngle();
    Make(*other, *own->body_);
    return true;
}

void RevoluteJoint::Make(b2Body& connected, b2Body& own)
{
    const Rigidbody* c = toWorld_ ? nullptr : connected_.Get();
    const Vector2 otherScale = c != nullptr ? c->GetTransform().LossyScale().XY() : Vector2{1.0f, 1.0f};
    const Vector2 ownScale = GetTransform().LossyScale().XY();
    b2RevoluteJointDef def;
    def.bodyA = &connected;
    def.bodyB = &own;
    def.localAnchorA.Set(connectedAnchor_.x * otherScale.x, connectedAnchor_.y * otherScale.y);
    def.localAnchorB.Set(anchor_.x * ownScale.x, anchor_.y * ownScale.y);
    def.referenceAngle = restAngle_;
    def.enableLimit = useLimits_;
    def.lowerAngle = lower_ * Mathf::Deg2Rad;
    def.upperAngle = upper_ * Mathf::Deg2Rad;
    def.enableMotor = friction_ > 0.0f;
    def.maxMotorTorque = friction_;
    def.motorSpeed = 0.0f;
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    joint_ = world_->Native().CreateJoint(&def);
}

void RevoluteJoint::Rescale()
{
    if (joint_ == nullptr) return;
    // Both bodies are read before DestroyJoint frees the joint that names them. Calling Make
    // rather than TryBuild keeps the first rest angle, so a hinge bent by 30 degrees still reads
    // 30 after a change of scale.
    b2Body* connected = joint_->GetBodyA();
    b2Body* own = joint_->GetBodyB();
    DestroyJoint();
    Make(*connected, *own);
}

void RevoluteJoint::DestroyJoint()
{
    if (joint_ == nullptr) return;
    world_->Native().DestroyJoint(joint_);
    joint_ = nullptr;
}

void RevoluteJoint::Rebuild()
{
    if (world_ == nullptr) return;
    if (world_->RefuseWhileStepping("Changing a RevoluteJoint")) return;
    DestroyJoint();
    world_->MarkJointsDirty();
}

} // namespace Veltmoor::Platform
