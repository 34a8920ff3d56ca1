#pragma once
// The physics simulation of a scene: owns the Box2D world, runs the fixed steps a frame owes and delivers
// the step's contacts afterwards. A plain object owned by the frame loop, which makes it reachable to
// components with scene.SetSystem<PhysicsWorld>(&world) before the scene is loaded.
//
// One step, in this order: the per-step callback (the scene's FixedUpdate); bodies, static colliders and
// triggers take over moves of their transforms; pending joints are made; MovePosition and MoveRotation
// set their bodies' velocities for the step; b2World::Step (locked: nothing
// of ours runs inside but the contact filter and a listener that records); dynamic bodies write their
// poses to their transforms (followers of those transforms catch up); the trigger pass; then collision
// and trigger callbacks go to the components of both parties. Each party's callbacks go to its collider's
// object, to the object of its Rigidbody when that is another one (a collider on a child object), and to
// the components further up that ask for them (Component::HearsContactsBelow: a ragdoll's root).
//
// Lifetime: Box2D bodies, fixtures and joints exist while their component is enabled (a disabled or
// destroyed component takes them along, also one destroyed without being disabled first, as a scene torn
// down without hooks does). If the world dies first, its components go inert.
#include "platform/core/Connection.h"
#include "platform/core/Delegate.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/PhysicsSettings.h"

#include <memory>
#include <vector>

class b2World;
class b2Body;

namespace Veltmoor::Platform
{

class Time;
class Scene;
class GameObject;
class Rigidbody;
class Collider;
class Transform;
class RevoluteJoint;
namespace PhysicsDetail
{
class ContactRecorder;
class ColliderRegistry;
class TriggerPass;
} // namespace PhysicsDetail

class PhysicsWorld
{
public:
    using StepCallback = Delegate<void()>;

    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    /// Called by the frame loop once per frame: adds the frame's scaled time and runs the fixed steps it
    /// owes (Time::FixedDeltaTime each, none while the time scale is 0, at most maxStepsPerFrame; any
    /// more owed is dropped). Returns the number of steps run. Refused (0, logged) from inside itself.
    int Simulate(const Time& time);
    /// Runs once at the start of every step; the engine passes Scene::RunFixedUpdate. The world does not
    /// own the target, which must outlive it or be replaced.
    void SetStepCallback(StepCallback callback) { stepCallback_ = callback; }

    const PhysicsSettings& Settings() const { return settings_; }
    /// m/s².
    Vector2 Gravity() const { return settings_.gravity; }
    void SetGravity(Vector2 gravity);
    void SetAllowSleeping(bool allow);
    const LayerMatrix& Layers() const { return settings_.layers; }
    /// Changes the matrix for layers `a` and `b` (0..31); contacts are re-filtered at the next step.
    void SetLayersCollide(int a, int b, bool collide);
    void SetLayers(const LayerMatrix& layers);

    /// True only inside b2World::Step, when Box2D refuses changes.
    bool IsStepping() const { return stepping_; }
    /// Steps run since construction.
    long long StepCount() const { return stepCount_; }
    /// Box2D bodies in the world (dynamic, kinematic and static), for tests and diagnostics.
    int BodyCount() const;
    /// Replaces `out` with one box per dynamic body, around its solid colliders (triggers are not part of
    /// bodies); a body without any gives its position and no extent. For state dumps and tests; reserve `out`
    /// to keep the call free of allocations.
    void DynamicBodyBounds(std::vector<Bounds>& out) const;
    /// Trigger overlaps found by the last trigger pass.
    std::size_t TriggerOverlapCount() const;

private:
    friend class Rigidbody;
    friend class Collider;
    friend class RevoluteJoint;
    friend class PhysicsDetail::ColliderRegistry;

    void Step(float dt);
    void SyncFromTransforms(bool dynamicToo);
    void WritePoses();
    void BuildJoints();

    b2World& Native() { return *world_; }
    PhysicsDetail::ColliderRegistry& Colliders() { return *colliders_; }
    /// Logs and returns true when Box2D is locked, so a caller can refuse instead of aborting.
    bool RefuseWhileStepping(const char* what) const;

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    /// Puts the solid colliders of `body`'s object, and of the objects below it that have no body of their
    /// own, onto it.
    void AttachColliders(Rigidbody& body);
    /// Hands the solid colliders on `body` back (they get static bodies at the next step if they stay).
    void DetachColliders(Rigidbody& body);
    void DestroyJointsOf(b2Body& body);
    /// Places the anchors of `body`'s joints again after its scale changed.
    void RescaleJointsOf(b2Body& body);
    void QueueMove(Rigidbody& body) { movers_.push_back(&body); }
    void CancelMove(Rigidbody& body);
    void RegisterCollider(Collider& collider);
    /// Also called from a collider's destructor while its scene may be tearing down: the scene is only
    /// compared, never touched (the layer-change connection knows by itself whether the scene's event
    /// is still there).
    void UnregisterCollider(Collider& collider);
    void AddJoint(RevoluteJoint& joint);
    void RemoveJoint(RevoluteJoint& joint);
    void MarkJointsDirty() { jointsDirty_ = true; }
    b2Body& AnchorBody();

    void TrackScene(Scene& scene);
    void UntrackScene(const Scene& scene);
    void OnLayerChanged(GameObject& object);

    PhysicsSettings settings_;
    // The recorder outlives the Box2D world that points at it.
    std::unique_ptr<PhysicsDetail::ContactRecorder> recorder_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<PhysicsDetail::ColliderRegistry> colliders_;
    std::unique_ptr<PhysicsDetail::TriggerPass> triggerPass_;
    std::vector<Rigidbody*> bodies_;
    int kinematicBodies_ = 0; // among bodies_: without any, the pass after the step skips the bodies
    std::vector<RevoluteJoint*> joints_;
    std::vector<Rigidbody*> movers_;     // bodies with a MovePosition or MoveRotation for the next step
    std::vector<Transform*> attachOpen_; // scratch of AttachColliders: pooled bodies turn on in play
    b2Body* anchorBody_ = nullptr;
    struct SceneLink
    {
        Scene* scene;
        int colliders;
        Connection layerChanged;
    };
    std::vector<SceneLink> scenes_;
    StepCallback stepCallback_;
    double accumulator_ = 0.0;
    long long stepCount_ = 0;
    bool jointsDirty_ = false;
    bool stepping_ = false;
    bool simulating_ = false;
};

} // namespace Veltmoor::Platform
