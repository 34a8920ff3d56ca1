/*
 * Connects a collider component to its scene's PhysicsWorld. OnEnable stores the world and
 * registers, and slot_ names the collider's record in the registry while it is registered; a
 * setter called outside that span just stores its value. Changes that replace fixtures ask
 * RefuseWhileStepping first, while friction and restitution are written to the existing fixtures.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/physics/ColliderRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace Veltmoor::Platform
{

Collider::~Collider()
{
    // Destroyed without OnDisable (a scene freeing what its hooks keep making): leave no fixture behind
    // that names this collider.
    if (world_ != nullptr && slot_ != NoSlot) world_->UnregisterCollider(*this, false);
}

void Collider::OnEnable()
{
    PhysicsWorld* world = GetScene().GetSystem<PhysicsWorld>();
    if (world == nullptr)
    {
        Log::Warning("Collider on '", GetGameObject().Name(),
                     "' has no PhysicsWorld in its scene and will not collide");
        return;
    }
    if (world->RefuseWhileStepping("Enabling a collider")) return;
    world_ = world;
    world_->RegisterCollider(*this);
}

void Collider::OnDisable()
{
    if (world_ == nullptr || slot_ == NoSlot) return;
    if (world_->RefuseWhileStepping("Disabling a collider")) return;
    world_->UnregisterCollider(*this);
    world_ = nullptr;
}

void Collider::SetTrigger(bool trigger)
{
    if (trigger_ == trigger) return;
    if (world_ != nullptr && world_->RefuseWhileStepping("Collider::SetTrigger")) return;
    // Set before registering again, because the registry reads IsTrigger when it fills a record.
    // Its removal goes by the kind kept in the old record, so that one is still cleared up
    // correctly.
    trigger_ = trigger;
    if (world_ == nullptr || slot_ == NoSlot) return;
    world_->UnregisterCollider(*this);
    world_->RegisterCollider(*this);
}

void Collider::SetFriction(float friction)
{
    // NaN, infinity and negative values all end as 0.
    friction_ = std::isfinite(friction) && friction > 0.0f ? friction : 0.0f;
    if (world_ != nullptr && slot_ != NoSlot) world_->Colliders().SetMaterial(slot_);
}

void Collider::SetRestitution(float restitution)
{
    restitution_ = std::isfinite(restitution) ? Mathf::Clamp01(restitution) : 0.0f;
    if (world_ != nullptr && slot_ != NoSlot) world_->Colliders().SetMaterial(slot_);
}

void Collider::ShapeChanged()
{
    // Nothing to rebuild without a slot: registering builds the shape from the current fields.
    if (world_ == nullptr || slot_ == NoSlot) return;
    if (world_->RefuseWhileStepping("Changing a collider's shape")) return;
    world_->Colliders().Rebuild(slot_);
}

Bounds Collider::GetBounds() const
{
    const Transform& t = GetTransform();
    PhysicsDetail::ShapeParts parts;
    // Builds a fresh shape instead of reading the record, so it needs no slot and sees a transform
    // that the registry has not synced yet.
    BuildShape(parts, t.LossyScale().XY());
    const Vector3 p = t.Position();
    return parts.ComputeBounds(b2Transform(b2Vec2(p.x, p.y), b2Rot(t.Angle() * Mathf::Deg2Rad)));
}

Rigidbody* Collider::AttachedRigidbody() const
{
    // Bind turns triggers away, so the rigidbody in their record stays null.
    return world_ != nullptr && slot_ != NoSlot ? world_->Colliders().At(slot_).rigidbody : nullptr;
}

} // namespace Veltmoor::Platform
