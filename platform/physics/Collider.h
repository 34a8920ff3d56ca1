#pragma once
// Base of the shapes that take part in physics: solid colliders push and are pushed, triggers only report
// who enters and leaves them. A solid collider rides on the nearest Rigidbody from its own object up
// through its parents (a collider on a child object makes the body compound: its shape is placed where the
// child sits on the body, and placed again when the child moves, turns or scales relative to it); without
// one, it gets a static body of its own that follows the object's transform.
#include "platform/physics/Bounds.h"
#include "platform/scene/Component.h"

#include <cstdint>

#include <cmath>

namespace Veltmoor::Platform
{

class PhysicsWorld;
class Rigidbody;
namespace PhysicsDetail
{
class ShapeParts;
class ColliderRegistry;
} // namespace PhysicsDetail

class Collider : public Component
{
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    /// Switches between solid and trigger. While enabled this counts as leaving and entering the world
    /// again: enters are reported for what the collider overlaps then.
    void SetTrigger(bool trigger);

    /// Friction coefficient (0 = ice); Box2D combines two as the square root of their product.
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    /// Bounciness 0..1; the larger of two colliders' values applies.
    float Restitution() const { return restitution_; }
    void SetRestitution(float restitution);

    /// World-space box around the collider at its object's current pose and scale, also while disabled.
    Bounds GetBounds() const;
    /// The body that carries this solid collider, or nullptr for a static collider or a trigger.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A length or size as a shape may use it: its magnitude, 0 when not finite.
    static float SanitizeLength(float v) { return std::isfinite(v) ? std::fabs(v) : 0.0f; }
    static Vector2 SanitizeLength(Vector2 v) { return {SanitizeLength(v.x), SanitizeLength(v.y)}; }
    Collider() = default;
    /// Writes the collider's shape, in its object's frame, with the object's world `scale` applied.
    virtual void BuildShape(PhysicsDetail::ShapeParts& out, Vector2 scale) const = 0;
    /// Subclasses call this after a size or centre change, so the world rebuilds the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class PhysicsDetail::ColliderRegistry;

    static constexpr std::uint32_t NoSlot = 0xFFFFFFFFu;

    PhysicsWorld* world_ = nullptr;
    std::uint32_t slot_ = NoSlot;
    bool trigger_ = false;
    float friction_ = 0.6f;
    float restitution_ = 0.0f;
};

} // namespace Veltmoor::Platform
