/*
 * Turns frame time into fixed Box2D steps and keeps transforms, bodies, colliders and joints in
 * agreement around each one. Simulate adds up time and calls Step, which pulls transforms in, runs
 * the solver, writes poses back and then lets the recorded contacts out. Components enter and
 * leave through the Add, Remove, Register and Unregister methods; the lists hold plain pointers,
 * so whoever is listed must be removed before it dies. Joints are not built on the spot but marked
 * through `jointsDirty_` and made in the next step.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Log.h"
#include "platform/physics/Box2dConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRegistry.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/EventDispatcher.h"
#include "platform/physics/RevoluteJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerPass.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

using namespace PhysicsDetail;

namespace
{
// Frame times are floats that rarely add up to a step exactly; a step that is owed to within this
// fraction runs now rather than one frame late.
constexpr double StepTolerance = 1e-3;
// Nested dynamic bodies: each pass fixes one more level of the hierarchy.
constexpr int MaxNestingPasses = 8;
} // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : settings_(settings)
{
    // With zero iterations the solver would do no work, and with zero steps per frame time would
    // never advance, so each is at least 1.
    settings_.velocityIterations = std::max(1, settings_.velocityIterations);
    settings_.positionIterations = std::max(1, settings_.positionIterations);
    settings_.maxStepsPerFrame = std::max(1, settings_.maxStepsPerFrame);
    // The recorder keeps a pointer to this matrix. It has to be the member, not the constructor's
    // argument, so that later layer changes reach the filter.
    recorder_ = std::make_unique<ContactRecorder>(settings_.layers);
    world_ = std::make_unique<b2World>(ToB2(settings_.gravity));
    world_->SetContactFilter(recorder_.get());
    world_->SetContactListener(recorder_.get());
    world_->SetAllowSleeping(settings_.allowSleeping);
    colliders_ = std::make_unique<ColliderRegistry>(*world_);
    triggerPass_ = std::make_unique<TriggerPass>();
    bodies_.reserve(256);
    joints_.reserve(256);
    movers_.reserve(64);
    attachOpen_.reserve(32);
}

// Makes the components that are still listed inert before the Box2D world goes. A `listIndex_` of
// -1 turns a later RemoveBody or RemoveJoint into a no-op, and the cleared pointers keep
// components from reaching freed bodies and joints.
PhysicsWorld::~PhysicsWorld()
{
    scenes_.clear();
    for (Rigidbody* rb : bodies_)
    {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->listIndex_ = -1;
        rb->colliderSlots_.clear();
        rb->moveQueued_ = false;
    }
    for (RevoluteJoint* j : joints_)
    {
        j->world_ = nullptr;
        j->joint_ = nullptr;
        j->listIndex_ = -1;
    }
    colliders_->ForgetOwners();
    // The Box2D world frees every body, fixture and joint when it goes.
}

// Adds the frame's time to what is owed and pays it off in whole steps. With a step of 0.02 s, a
// frame of 0.05 s runs two steps and carries 0.01 s over to the next frame.
int PhysicsWorld::Simulate(const Time& time)
{
    if (simulating_)
    {
        Log::Error("PhysicsWorld::Simulate refused: it is already running (called from a physics callback?)");
        return 0;
    }
    simulating_ = true;
    // A destructor clears the flags, so an exception out of a callback cannot leave the world
    // refusing every later call.
    struct Reset
    {
        PhysicsWorld& w;
        ~Reset()
        {
            w.simulating_ = false;
            w.stepping_ = false;
        }
    } reset{*this};

    const double dt = time.FixedDeltaTime();
    accumulator_ += time.DeltaTime();
    int steps = 0;
    // At 0.02 s per step, 0.01999 s owed already runs a step; the accumulator then goes slightly
    // negative and the next frame makes up for it.
    while (accumulator_ >= dt * (1.0 - StepTolerance) && steps < settings_.maxStepsPerFrame)
    {
        Step(static_cast<float>(dt));
        accumulator_ -= dt;
        ++steps;
    }
    // With a cap of 4 and 0.13 s owed at 0.02 s per step, 0.05 s remains after the loop and is cut
    // to 0.01 s.
    if (accumulator_ >= dt)
        accumulator_ = std::fmod(accumulator_, dt); // the excess beyond the cap is dropped
    return steps;
}

void PhysicsWorld::Step(float dt)
{
    ++stepCount_;
    if (stepCallback_) stepCallback_();
    // Follows the callback, so that transforms it moved are taken over in this same step.
    SyncFromTransforms(true);
    if (jointsDirty_) BuildJoints();

    for (Rigidbody* rb : movers_)
        rb->StartMove(dt);

    // Must come before the solver runs, or the previous step's contacts would be delivered again.
    recorder_->Clear();
    stepping_ = true;
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    stepping_ = false;

    for (Rigidbody* rb : movers_)
        rb->EndMove();
    // Emptied before the callbacks below, so a move queued by a collision or trigger handler is
    // kept for the next step.
    movers_.clear();

    WritePoses();
    SyncFromTransforms(false); // kinematic bodies, static colliders and triggers under moved bodies
    triggerPass_->Run(*world_, *colliders_, settings_.layers);
    EventDispatcher::Dispatch(*colliders_, recorder_->Records(), *triggerPass_);
}

// Static colliders and triggers follow their transforms on both calls; only the walk over the
// bodies depends on the flag.
void PhysicsWorld::SyncFromTransforms(bool dynamicToo)
{
    if (dynamicToo || kinematicBodies_ > 0)
        for (Rigidbody* rb : bodies_)
            if (dynamicToo || rb->kinematic_) rb->SyncFromTransform();
    colliders_->SyncFollowers();
}

// Copies the poses of awake bodies to their transforms, then repairs nested ones. Kinematic bodies
// are left out of the repair because they follow their transform, which the sync after this call
// takes care of.
void PhysicsWorld::WritePoses()
{
    bool parentMoved = false;
    // WritePose stands before the child test so that bodies without children are written too.
    for (Rigidbody* rb : bodies_)
        if (rb->body_->IsAwake() && rb->WritePose() && rb->transform_->ChildCount() > 0) parentMoved = true;
    // A body written before its parent body was moved along with it; write it again from its own pose.
    for (int pass = 0; parentMoved && pass < MaxNestingPasses; ++pass)
    {
        parentMoved = false;
        // A version that differs from the synced one shows that the transform moved after this
        // body wrote it. Rewriting it may move bodies further down, hence another pass.
        for (Rigidbody* rb : bodies_)
            if (!rb->kinematic_ && rb->transform_->Version() != rb->syncedVersion_)
            {
                rb->WritePose(true);
                parentMoved = true;
            }
    }
}

void PhysicsWorld::BuildJoints()
{
    // Cleared before the loop, so a request made while joints are being built survives until the
    // next step.
    jointsDirty_ = false;
    for (RevoluteJoint* j : joints_)
        if (j->joint_ == nullptr) j->TryBuild();
}

void PhysicsWorld::SetGravity(Vector2 gravity)
{
    settings_.gravity = gravity;
    world_->SetGravity(ToB2(gravity));
    // Box2D does not apply gravity to sleeping bodies, so they would keep resting under the old
    // value.
    for (Rigidbody* rb : bodies_)
        rb->body_->SetAwake(true);
}

void PhysicsWorld::SetAllowSleeping(bool allow)
{
    settings_.allowSleeping = allow;
    world_->SetAllowSleeping(allow);
}

// Edits the matrix the contact filter reads, then has the colliders re-filtered, since Box2D does
// not ask again about existing contacts by itself.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide)
{
    if (RefuseWhileStepping("SetLayersCollide")) return;
    settings_.layers.Set(a, b, collide);
    colliders_->RefilterAll();
}

void PhysicsWorld::SetLayers(const LayerMatrix& layers)
{
    if (RefuseWhileStepping("SetLayers")) return;
    settings_.layers = layers;
    colliders_->RefilterAll();
}

int PhysicsWorld::BodyCount() const
{
    return world_->GetBodyCount();
}

void PhysicsWorld::DynamicBodyBounds(std::vector<Bounds>& out) const
{
    out.clear();
    for (const b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
    {
        if (body->GetType() != b2_dynamicBody) continue;
        // Starts as a point at the body's position; the first part replaces it rather than growing
        // it, so the position does not stretch the box.
        b2AABB box{body->GetPosition(), body->GetPosition()};
        bool any = false;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        {
            const b2Shape& shape = *fixture->GetShape();
            for (int child = 0; child < shape.GetChildCount(); ++child)
            {
                b2AABB part;
                shape.ComputeAABB(&part, body->GetTransform(), child);
                if (any)
                    box.Combine(part);
                else
                    box = part;
                any = true;
            }
        }
        // Box2D's extents are half sizes: a box from (0, 0) to (4, 2) gives centre (2, 1) and
        // extents (2, 1).
        out.push_back({FromB2(box.GetCenter()), FromB2(box.GetExtents())});
    }
}

std::size_t PhysicsWorld::TriggerOverlapCount() const
{
    return triggerPass_->OverlapCount();
}

bool PhysicsWorld::RefuseWhileStepping(const char* what) const
{
    if (!world_->IsLocked()) return false;
    Log::Error(what, " refused during the physics step, while Box2D is locked; do it from a collision or "
                     "trigger callback, which run after the step");
    return true;
}

void PhysicsWorld::AddBody(Rigidbody& body)
{
    body.listIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    if (body.kinematic_) ++kinematicBodies_;
}

// Fills the gap with the last body, so removal takes constant time but changes the order: taking A
// out of A, B, C leaves C, B.
void PhysicsWorld::RemoveBody(Rigidbody& body)
{
    if (body.listIndex_ < 0) return;
    // Counts by the flag as it stands now, so changing `kinematic_` on a listed body must adjust
    // the counter as well.
    if (body.kinematic_) --kinematicBodies_;
    Rigidbody* last = bodies_.back();
    bodies_[static_cast<std::size_t>(body.listIndex_)] = last;
    last->listIndex_ = body.listIndex_;
    bodies_.pop_back();
    // Comes last because the body may itself be the last one, whose index was just written again
    // above.
    body.listIndex_ = -1;
}

// Walks the hierarchy with an explicit stack and binds registered solid colliders that are not on
// this body yet. A child with a live body in this world ends the descent there; one whose
// Rigidbody has no Box2D body is walked through.
void PhysicsWorld::AttachColliders(Rigidbody& body)
{
    // The body's own colliders and those below it, down to objects that carry a body of their own.
    std::vector<Transform*>& open = attachOpen_;
    open.assign(1, &body.GetTransform());
    while (!open.empty())
    {
        Transform& t = *open.back();
        open.pop_back();
        for (const auto& c : t.GetGameObject().Components())
            if (auto* collider = dynamic_cast<Collider*>(c.get());
                collider && collider->world_ == this && collider->slot_ != Collider::NoSlot &&
                !collider->trigger_ && colliders_->At(collider->slot_).rigidbody != &body)
                colliders_->Bind(collider->slot_, &body);
        for (Transform* child : t.Children())
            if (const Rigidbody* rb = child->GetGameObject().GetComponent<Rigidbody>();
                rb == nullptr || rb->world_ != this || rb->body_ == nullptr)
                open.push_back(child);
    }
}

void PhysicsWorld::DetachColliders(Rigidbody& body)
{
    // Orphan runs while this list is being walked, so it must not change the list; it is emptied
    // afterwards.
    for (std::uint32_t slot : body.colliderSlots_)
        colliders_->Orphan(slot);
    body.colliderSlots_.clear();
}

void PhysicsWorld::CancelMove(Rigidbody& body)
{
    std::erase(movers_, &body);
}

void PhysicsWorld::RescaleJointsOf(b2Body& body)
{
    // Each joint is made again, which puts it at the head of the list: walk on from the saved next.
    for (b2JointEdge* edge = body.GetJointList(); edge != nullptr;)
    {
        b2JointEdge* next = edge->next;
        if (auto* owner = reinterpret_cast<RevoluteJoint*>(edge->joint->GetUserData().pointer))
            owner->Rescale();
        edge = next;
    }
}

// Frees the Box2D joints but leaves their components in `joints_` with a null `joint_`, which is
// what makes BuildJoints try them again in the next step.
void PhysicsWorld::DestroyJointsOf(b2Body& body)
{
    for (b2JointEdge* edge = body.GetJointList(); edge != nullptr;)
    {
        // The edge is stored inside the joint, so the next one must be read before the joint is
        // destroyed.
        b2JointEdge* next = edge->next;
        auto* owner = reinterpret_cast<RevoluteJoint*>(edge->joint->GetUserData().pointer);
        if (owner != nullptr) owner->joint_ = nullptr;
        world_->DestroyJoint(edge->joint);
        edge = next;
    }
    jointsDirty_ = true;
}

void PhysicsWorld::RegisterCollider(Collider& collider)
{
    // Triggers are not part of any body and are registered without one.
    Rigidbody* rb = collider.trigger_ ? nullptr : colliders_->NearestBody(collider.GetGameObject());
    collider.slot_ = colliders_->Register(collider, rb);
    TrackScene(collider.GetScene());
}

void PhysicsWorld::UnregisterCollider(Collider& collider)
{
    // Needs the slot, so it comes before the slot is reset.
    colliders_->Unregister(collider.slot_);
    collider.slot_ = Collider::NoSlot;
    UntrackScene(collider.GetScene());
}

void PhysicsWorld::AddJoint(RevoluteJoint& joint)
{
    joint.listIndex_ = static_cast<int>(joints_.size());
    joints_.push_back(&joint);
    jointsDirty_ = true;
}

// Swaps with the last joint as RemoveBody does, and does nothing for a joint that is not listed.
void PhysicsWorld::RemoveJoint(RevoluteJoint& joint)
{
    if (joint.listIndex_ < 0) return;
    RevoluteJoint* last = joints_.back();
    joints_[static_cast<std::size_t>(joint.listIndex_)] = last;
    last->listIndex_ = joint.listIndex_;
    joints_.pop_back();
    joint.listIndex_ = -1;
}

// Created on first use and kept from then on; BodyCount includes it.
b2Body& PhysicsWorld::AnchorBody()
{
    if (anchorBody_ == nullptr)
    {
        b2BodyDef def; // static, at the origin, without fixtures: what world-pinned joints hold on to
        anchorBody_ = world_->CreateBody(&def);
    }
    return *anchorBody_;
}

// Keeps one connection per scene, however many colliders it has, so a layer change is handled
// once. The count tells when the last collider has gone.
void PhysicsWorld::TrackScene(Scene& scene)
{
    for (SceneLink& link : scenes_)
        if (link.scene == &scene)
        {
            ++link.colliders;
            return;
        }
    scenes_.push_back({&scene, 1, scene.OnLayerChanged().Connect<&PhysicsWorld::OnLayerChanged>(this)});
}

void PhysicsWorld::UntrackScene(const Scene& scene)
{
    // The count drops only for the matching scene, because the comparison is evaluated first.
    // Erasing the link at zero drops its connection too.
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].scene == &scene && --scenes_[i].colliders == 0)
        {
            scenes_.erase(scenes_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// Passes the new layer to the object's own registered colliders, triggers included; child objects
// are not visited.
void PhysicsWorld::OnLayerChanged(GameObject& object)
{
    if (RefuseWhileStepping("A layer change")) return;
    for (const auto& c : object.Components())
        if (auto* collider = dynamic_cast<Collider*>(c.get());
            collider && collider->world_ == this && collider->slot_ != Collider::NoSlot)
            colliders_->SetLayer(collider->slot_, object.Layer());
}

} // namespace Veltmoor::Platform
