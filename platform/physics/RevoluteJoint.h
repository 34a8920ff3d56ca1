#pragma once
// A hinge between this object's Rigidbody and a connected one (or the world when there is none), turning
// about an anchor, with optional angle limits: what holds a ragdoll together. The joined bodies do not
// collide with each other. The rest angle is the bodies' relative angle when the joint is made (at the
// first physics step after both bodies exist); limits are relative to it. When either body's scale changes
// later, the anchors are placed again for the new scale, keeping the rest angle.
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class b2Body;
class b2Joint;

namespace Veltmoor::Platform
{

class PhysicsWorld;
class Rigidbody;

class RevoluteJoint final : public Component
{
public:
    ~RevoluteJoint() override;

    Rigidbody* ConnectedBody() const { return connected_.Get(); }
    /// The body this one hangs from; nullptr pins this body to the world at the anchor. The joint is made
    /// again at the next physics step.
    void SetConnectedBody(Rigidbody* body);
    /// Pivot in this object's local units (scaled by its transform); the connected side is worked out from
    /// where the pivot is when the joint is made.
    Vector2 Anchor() const { return anchor_; }
    void SetAnchor(Vector2 local);

    /// Limits in degrees of this body's turn relative to the connected one, from the rest angle.
    /// `lower` > `upper` is refused with a logged error.
    void SetLimits(float lowerDegrees, float upperDegrees);
    float LowerLimit() const { return lower_; }
    float UpperLimit() const { return upper_; }
    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use);

    /// Torque in newton-metres that resists turning (a motor held at speed 0): a little makes a ragdoll
    /// settle like cloth and bone instead of jelly. 0, the default, turns freely; negative or non-finite
    /// values give 0.
    float Friction() const { return friction_; }
    void SetFriction(float torque);

    /// Current turn from the rest angle in degrees; 0 while the joint is not in the world.
    float Angle() const;
    /// Whether the joint exists in the world (both bodies are there and a step has made it).
    bool IsConnected() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// Makes the Box2D joint when both bodies exist; true when it exists afterwards (or is not wanted).
    bool TryBuild();
    /// Makes the Box2D joint from the kept anchors and rest angle at the bodies' current scales.
    void Make(b2Body& connected, b2Body& own);
    /// A body's scale changed: the joint is made again with its anchors scaled.
    void Rescale();
    void DestroyJoint();
    void Rebuild();

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    Handle<Rigidbody> connected_;
    bool toWorld_ = true; // no connected body was given: pinned to the world
    Vector2 anchor_;
    float lower_ = 0.0f;
    float upper_ = 0.0f;
    bool useLimits_ = false;
    float friction_ = 0.0f;
    int listIndex_ = -1;
    // Kept from the first build: where the pivot sits on the connected body (its local units, or world
    // metres when pinned to the world) and the rest angle in radians.
    Vector2 connectedAnchor_;
    float restAngle_ = 0.0f;
};

} // namespace Veltmoor::Platform
