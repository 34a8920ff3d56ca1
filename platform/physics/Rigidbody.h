#pragma once
// A moving physics body on a game object. Dynamic bodies are moved by the simulation and drive their
// object's transform; kinematic bodies follow their transform (and their own velocity, if given one) and
// push dynamic bodies without being pushed. Moving the transform of either (or of a parent) teleports it;
// MovePosition and MoveRotation move a kinematic body through what is in its way instead. The body also
// carries the solid colliders of the objects below it that have no body of their own.
//
// Units: metres, seconds, kilograms, degrees. Settings made while the component has no body (disabled,
// or no PhysicsWorld in the scene) are kept and applied when it gets one.
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace Veltmoor::Platform
{

class PhysicsWorld;
class RevoluteJoint;
namespace PhysicsDetail
{
class ColliderRegistry;
}

class Rigidbody final : public Component
{
public:
    ~Rigidbody() override;

    bool IsKinematic() const { return kinematic_; }
    /// Switches between kinematic and dynamic at once (also from collision callbacks). A body that becomes
    /// kinematic stops: its velocities are cleared.
    void SetKinematic(bool kinematic);

    /// Kilograms, whatever the colliders' sizes or the object's scale. Refused (logged) unless > 0.
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    /// Multiplies the world's gravity for this body; 1 by default, and 1 for a value that is not finite.
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Turns gravity off without losing the gravity scale.
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    /// Velocity lost per second, as Box2D's damping (0 = none); negative or non-finite values give 0.
    float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float perSecond);
    float AngularDamping() const { return angularDamping_; }
    void SetAngularDamping(float perSecond);

    /// World position of the body (its object's origin), metres.
    Vector2 Position() const;
    /// Teleports body and object; the object's z is kept.
    void SetPosition(Vector2 world);
    /// World angle, degrees counter-clockwise.
    float Rotation() const;
    void SetRotation(float degrees);

    /// Drives a kinematic body to `world` (metres) over the next physics step by velocity, so it pushes
    /// what is in its way as a moving body does instead of teleporting through it; its own velocity is back
    /// after that step. The last target given before the step wins. Called from FixedUpdate, it is that
    /// step. Box2D moves a body at most 2 m (and a quarter turn) per step: a longer move jumps the rest at
    /// the end of the step. A dynamic body, or one not in a world, is teleported as by SetPosition.
    void MovePosition(Vector2 world);
    /// As MovePosition, for the world angle in degrees (the body turns by the plain difference, so 350
    /// from 10 is most of a turn; read Rotation() and add to turn a little).
    void MoveRotation(float degrees);

    /// m/s.
    Vector2 Velocity() const;
    /// A 3D velocity from game code passes its .XY(): z is out of the plane.
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Takes the z part (the only axis a body in the plane turns about).
    void SetAngularVelocity(Vector3 degreesPerSecond) { SetAngularVelocity(degreesPerSecond.z); }

    /// Newtons at the centre of mass, for the next physics step. Ignored by kinematic bodies.
    void AddForce(Vector2 force);
    /// Newton-seconds at the centre of mass: changes the velocity by impulse / mass at once.
    void AddImpulse(Vector2 impulse);
    /// Adds to the velocity directly, ignoring mass. Ignored by kinematic bodies.
    void AddVelocityChange(Vector2 deltaVelocity);
    /// Newton-metres about the view axis, for the next physics step. Ignored by kinematic bodies.
    void AddTorque(float torque);
    /// Keeps the z part of a 3D torque; x and y would tilt the body out of the plane.
    void AddTorque(Vector3 torque) { AddTorque(torque.z); }
    /// Stops the body: linear and angular velocity become zero.
    void Freeze();

    /// True while Box2D lets the body rest; any push, velocity change or contact wakes it.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class RevoluteJoint;
    friend class PhysicsDetail::ColliderRegistry;

    void CreateBody();
    /// Takes the body, its joints and its colliders' fixtures out of the world.
    void ReleaseBody();
    /// Copies a move of the transform (or of a parent) that physics did not make onto the body.
    void SyncFromTransform();
    /// Writes the body's pose to the transform when it moved (or always, with `force`); true when written.
    bool WritePose(bool force = false);
    /// Sets Box2D's mass data from the attached colliders' shapes, scaled to `mass_`.
    void ApplyMass();
    void ApplyGravity();
    /// Sets the velocities that reach the targets of MovePosition and MoveRotation in a step of `dt`.
    void StartMove(float dt);
    /// After that step: the body's own velocities come back.
    void EndMove();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Transform* transform_ = nullptr;
    int listIndex_ = -1;
    std::vector<std::uint32_t> colliderSlots_; // registry slots of the solid colliders on this body

    bool kinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    Vector2 velocity_; // kept while there is no body
    // MovePosition and MoveRotation waiting for the next step, and the velocities they set aside for it.
    bool moveQueued_ = false, movePosition_ = false, moveRotation_ = false;
    Vector2 moveTarget_;
    float moveAngle_ = 0.0f; // radians
    Vector2 ownVelocity_;
    float ownAngularVelocity_ = 0.0f; // radians per second
    float angularVelocity_ = 0.0f;    // degrees per second, kept while there is no body

    // What physics last wrote to, or read from, the transform; a different version means someone else moved
    // it.
    std::uint32_t syncedVersion_ = 0;
    float syncedZ_ = 0.0f;
    Vector2 scale_{1.0f, 1.0f}; // world scale the joints' anchors were placed at
    float writtenX_ = 0.0f, writtenY_ = 0.0f, writtenAngle_ = 0.0f;
};

} // namespace Veltmoor::Platform
