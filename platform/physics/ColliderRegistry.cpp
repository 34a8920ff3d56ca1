/*
 * Keeps a record for each enabled collider in a slot table and mirrors it in Box2D: solid
 * colliders as fixtures on a Rigidbody's body or on a static body of their own, triggers as boxes
 * in a separate tree. Register fills a slot, and Bind picks the body and creates the fixtures.
 * SyncFollowers later compares transform versions and shifts, rebuilds or binds again, whichever
 * is the least that fits. The statics, compounds and triggers lists hold slots, and a record's
 * listIndex must match its place in the list that holds it.
 */
#include "platform/physics/ColliderRegistry.h"

#include "platform/core/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform::PhysicsDetail
{

namespace
{
b2Transform PoseOf(const Transform& t)
{
    const Vector3 p = t.Position();
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(t.Angle() * Mathf::Deg2Rad));
}

// World poses are composed down the hierarchy, so a child's pose relative to a moving parent wobbles in
// the last bits; only a real move rebuilds its fixtures.
bool SamePlace(const b2Transform& a, const b2Transform& b)
{
    // The limit is 0.0001 world units for position and the same for sine and cosine, about 0.006
    // degrees near angle 0. Comparing sine and cosine keeps 0 and 360 degrees equal.
    constexpr float Tolerance = 1e-4f;
    return std::fabs(a.p.x - b.p.x) <= Tolerance && std::fabs(a.p.y - b.p.y) <= Tolerance &&
           std::fabs(a.q.s - b.q.s) <= Tolerance && std::fabs(a.q.c - b.q.c) <= Tolerance;
}
} // namespace

ColliderRegistry::ColliderRegistry(b2World& world) : world_(world)
{
    records_.reserve(256);
    statics_.reserve(64);
    compounds_.reserve(64);
    triggers_.reserve(64);
    staleProxies_.reserve(128);
    rebind_.reserve(16);
}

std::uint32_t ColliderRegistry::Register(Collider& collider, Rigidbody* body)
{
    std::uint32_t slot;
    if (!freeSlots_.empty())
    {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    else
    {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    }
    // Taken only after the table has grown, since emplace_back may move the records and leave
    // older references dangling.
    ColliderRecord& r = records_[slot];
    r = ColliderRecord{};
    r.owner = &collider;
    r.object = &collider.GetGameObject();
    r.transform = &collider.GetTransform();
    // Serial 0 belongs to free records, so the counter skips it on wrapping: 0xFFFFFFFF is
    // followed by 1.
    if (++nextSerial_ == 0) ++nextSerial_;
    r.serial = nextSerial_;
    r.layer = r.object->Layer();
    r.trigger = collider.IsTrigger();
    ReadTransform(r);
    // Calls the collider directly, because a trigger's shape stays in its object's own frame. A
    // solid one is built again in Bind, once its body is known.
    collider.BuildShape(r.shape, r.scale);
    CountLayer(r, +1);
    if (r.trigger)
    {
        r.aabb = r.shape.ComputeAABB(r.pose);
        r.turnedBox = r.shape.ComputeAABB(b2Transform(b2Vec2_zero, r.pose.q));
        r.proxyId =
            triggerTree_.CreateProxy(r.aabb, reinterpret_cast<void*>(static_cast<std::uintptr_t>(slot)));
        r.treeCenter = r.aabb.GetCenter();
        AddTo(triggers_, slot);
    }
    else
    {
        Bind(slot, body);
    }
    return slot;
}

void ColliderRegistry::Unregister(std::uint32_t slot)
{
    ColliderRecord& r = records_[slot];
    // Makes a second call harmless; otherwise the slot would enter freeSlots_ twice and be given
    // to two colliders.
    if (r.owner == nullptr) return;
    CountLayer(r, -1);
    if (r.trigger)
    {
        triggerTree_.DestroyProxy(r.proxyId);
        RemoveFrom(triggers_, slot);
    }
    else
    {
        DestroyFixtures(r);
    }
    // Clears the serial along with the owner, so Resolve fails for old ids. Entries left in
    // staleProxies_ or orphans_ are skipped when those lists are read.
    r = ColliderRecord{};
    freeSlots_.push_back(slot);
}

void ColliderRegistry::ReadTransform(ColliderRecord& r)
{
    r.syncedVersion = r.transform->Version();
    r.pose = PoseOf(*r.transform);
    r.angle = r.transform->Angle() * Mathf::Deg2Rad;
    r.scale = r.transform->LossyScale().XY();
}

void ColliderRegistry::BuildShape(ColliderRecord& r)
{
    r.owner->BuildShape(r.shape, r.scale);
    // The collider writes its parts in its object's frame, but fixtures on an ancestor's body need
    // them in that body's frame. Both rigidbody and offset must therefore be set before this call.
    if (r.rigidbody != nullptr && r.rigidbody->transform_ != r.transform) r.shape.Place(r.offset);
}

void ColliderRegistry::Bind(std::uint32_t slot, Rigidbody* body)
{
    ColliderRecord& r = records_[slot];
    if (r.owner == nullptr || r.trigger) return;
    // Has to run while the record still names the old body, since that is where the fixtures and
    // the list entry are found.
    DestroyFixtures(r);
    ReadTransform(r);
    if (body != nullptr && body->body_ != nullptr)
    {
        r.rigidbody = body;
        const bool below = body->transform_ != r.transform;
        // b2MulT applies the inverse of the first pose to the second. With the body at (10, 0)
        // turned by 90 degrees and the child at (12, 1), the world difference (2, 1) becomes the
        // offset (1, -2).
        r.offset = below ? b2MulT(PoseOf(*body->transform_), r.pose) : b2Transform(b2Vec2_zero, b2Rot(0.0f));
        BuildShape(r);
        body->colliderSlots_.push_back(slot);
        if (below) AddTo(compounds_, slot);
        CreateFixtures(slot, *body->body_);
        body->ApplyMass();
        return;
    }
    BuildShape(r);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = r.pose.p;
    def.angle = r.pose.q.GetAngle();
    r.staticBody = world_.CreateBody(&def);
    CreateFixtures(slot, *r.staticBody);
    AddTo(statics_, slot);
}

Rigidbody* ColliderRegistry::NearestBody(const GameObject& object) const
{
    // A Rigidbody without a body in this world is passed over and the climb goes on, so a collider
    // can ride on one further up.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
        if (Rigidbody* rb = t->GetGameObject().GetComponent<Rigidbody>();
            rb != nullptr && rb->body_ != nullptr && rb->body_->GetWorld() == &world_)
            return rb;
    return nullptr;
}

void ColliderRegistry::Orphan(std::uint32_t slot)
{
    ColliderRecord& r = records_[slot];
    // Must come before rigidbody is cleared: comparing the two transforms tells whether the
    // collider was in compounds_. The fixtures are only forgotten, as they go with the body.
    if (r.rigidbody != nullptr && r.rigidbody->transform_ != r.transform) RemoveFrom(compounds_, slot);
    r.rigidbody = nullptr;
    r.fixtures.fill(nullptr);
    r.fixtureCount = 0;
    orphans_.push_back(slot);
}

void ColliderRegistry::CreateFixtures(std::uint32_t slot, b2Body& body)
{
    ColliderRecord& r = records_[slot];
    b2FixtureDef def;
    // Mass comes from the Rigidbody, not from densities, so that it does not change with scale.
    def.density = 0.0f;
    def.friction = r.owner->Friction();
    def.restitution = r.owner->Restitution();
    // Our contact filter reads the category as the layer index (0..31) and looks it up in the matrix.
    def.filter.categoryBits = static_cast<std::uint16_t>(r.layer);
    // Slot 5 with serial 2 is packed as 2 * 2^32 + 5 = 8589934597.
    def.userData.pointer = PackId(slot, r.serial);
    r.fixtureCount = r.shape.Count();
    for (int i = 0; i < r.fixtureCount; ++i)
    {
        def.shape = &r.shape.Part(i);
        r.fixtures[static_cast<std::size_t>(i)] = body.CreateFixture(&def);
    }
}

void ColliderRegistry::DestroyFixtures(ColliderRecord& r)
{
    // Finds the slot from the record's address, so r must be an element of records_ and not a
    // copy.
    const std::uint32_t slot = static_cast<std::uint32_t>(&r - records_.data());
    if (r.staticBody != nullptr)
    {
        world_.DestroyBody(r.staticBody); // takes its fixtures along
        r.staticBody = nullptr;
        RemoveFrom(statics_, slot);
    }
    else if (Rigidbody* rb = r.rigidbody)
    {
        for (int i = 0; i < r.fixtureCount; ++i)
            rb->body_->DestroyFixture(r.fixtures[static_cast<std::size_t>(i)]);
        std::erase(rb->colliderSlots_, slot);
        if (rb->transform_ != r.transform) RemoveFrom(compounds_, slot);
        r.rigidbody = nullptr;
        // Comes after the fixtures and the slot have left the body, so that the mass is applied to
        // what remains.
        rb->ApplyMass();
    }
    r.fixtures.fill(nullptr);
    r.fixtureCount = 0;
}

void ColliderRegistry::Rebuild(std::uint32_t slot)
{
    ColliderRecord& r = records_[slot];
    if (r.owner == nullptr) return;
    ReadTransform(r);
    if (Rigidbody* rb = r.rigidbody; rb != nullptr && rb->transform_ != r.transform)
        r.offset = b2MulT(PoseOf(*rb->transform_), r.pose);
    BuildShape(r);
    if (r.trigger)
    {
        r.turnedBox = r.shape.ComputeAABB(b2Transform(b2Vec2_zero, r.pose.q));
        MoveProxy(slot, r.shape.ComputeAABB(r.pose));
        return;
    }
    // An orphan has neither kind of body; only its record is refreshed here, and SyncFollowers
    // gives it fixtures later.
    if (r.staticBody != nullptr)
    {
        // The shape is already new, but fixtureCount still counts the old fixtures. A capsule that
        // shrank to a disc goes from three parts to one, and CreateFixtures stores the new count.
        for (int i = 0; i < r.fixtureCount; ++i)
            r.staticBody->DestroyFixture(r.fixtures[static_cast<std::size_t>(i)]);
        r.staticBody->SetTransform(r.pose.p, r.pose.q.GetAngle());
        CreateFixtures(slot, *r.staticBody);
    }
    else if (Rigidbody* rb = r.rigidbody)
    {
        for (int i = 0; i < r.fixtureCount; ++i)
            rb->body_->DestroyFixture(r.fixtures[static_cast<std::size_t>(i)]);
        CreateFixtures(slot, *rb->body_);
        rb->ApplyMass();
    }
}

bool ColliderRegistry::SyncScale(std::uint32_t slot)
{
    if (records_[slot].scale == records_[slot].transform->LossyScale().XY()) return false;
    Rebuild(slot);
    return true;
}

void ColliderRegistry::SetLayer(std::uint32_t slot, int layer)
{
    ColliderRecord& r = records_[slot];
    if (r.owner == nullptr || r.layer == layer) return;
    // CountLayer reads r.layer, so the collider is counted out under the old layer before the
    // field changes and counted in after. For a trigger this is all that happens, as it has no
    // fixtures.
    CountLayer(r, -1);
    r.layer = layer;
    CountLayer(r, +1);
    for (int i = 0; i < r.fixtureCount; ++i)
    {
        b2Fixture* f = r.fixtures[static_cast<std::size_t>(i)];
        // Starts from the current filter so that its other fields keep their values.
        b2Filter filter = f->GetFilterData();
        filter.categoryBits = static_cast<std::uint16_t>(layer);
        f->SetFilterData(filter); // flags its contacts for filtering at the next step
        f->GetBody()->SetAwake(true);
    }
}

void ColliderRegistry::SetMaterial(std::uint32_t slot)
{
    ColliderRecord& r = records_[slot];
    for (int i = 0; i < r.fixtureCount; ++i)
    {
        r.fixtures[static_cast<std::size_t>(i)]->SetFriction(r.owner->Friction());
        r.fixtures[static_cast<std::size_t>(i)]->SetRestitution(r.owner->Restitution());
    }
}

void ColliderRegistry::RefilterAll()
{
    // Free slots, triggers and orphans have a fixtureCount of 0 and drop out in the inner loop.
    for (ColliderRecord& r : records_)
        for (int i = 0; i < r.fixtureCount; ++i)
        {
            r.fixtures[static_cast<std::size_t>(i)]->Refilter();
            r.fixtures[static_cast<std::size_t>(i)]->GetBody()->SetAwake(true);
        }
}

void ColliderRegistry::SyncFollowers()
{
    if (!orphans_.empty())
    {
        for (std::uint32_t slot : orphans_)
        {
            ColliderRecord& r = records_[slot];
            // The slot may have been freed, reused by a trigger or bound already since it was
            // queued; a slot queued twice is bound once.
            if (r.owner == nullptr || r.trigger || r.fixtureCount > 0 || r.staticBody != nullptr) continue;
            Bind(slot, NearestBody(*r.object));
        }
        orphans_.clear();
    }
    // A moved static collider may have been put under a body; a child collider may have moved on its body
    // (rebuilt in place) or to another one.
    rebind_.clear();
    // Bind adds to and swaps entries in statics_ and compounds_, which would upset these loops.
    // Colliders that change body are therefore noted in rebind_ and bound after both.
    for (std::uint32_t slot : statics_)
    {
        ColliderRecord& r = records_[slot];
        if (r.transform->Version() == r.syncedVersion) continue;
        if (NearestBody(*r.object) != nullptr)
        {
            rebind_.push_back(slot);
            continue;
        }
        // Compared before ReadTransform overwrites r.scale. With an equal scale the fixtures still
        // fit, and moving the static body is enough.
        if (r.transform->LossyScale().XY() != r.scale)
        {
            Rebuild(slot);
            continue;
        }
        ReadTransform(r);
        r.staticBody->SetTransform(r.pose.p, r.pose.q.GetAngle());
    }
    for (std::uint32_t slot : compounds_)
    {
        ColliderRecord& r = records_[slot];
        if (r.transform->Version() == r.syncedVersion) continue;
        if (NearestBody(*r.object) != r.rigidbody)
        {
            rebind_.push_back(slot);
            continue;
        }
        // Measured against the offset the fixtures were built with, which stays unchanged when the
        // move is too small. Small drifts thus add up until they pass the tolerance and cause a
        // rebuild.
        const b2Transform offset = b2MulT(PoseOf(*r.rigidbody->transform_), PoseOf(*r.transform));
        if (r.transform->LossyScale().XY() != r.scale || !SamePlace(offset, r.offset))
            Rebuild(slot);
        else
            r.syncedVersion = r.transform->Version();
    }
    for (std::uint32_t slot : rebind_)
        Bind(slot, NearestBody(*records_[slot].object));
    for (std::uint32_t slot : triggers_)
    {
        ColliderRecord& r = records_[slot];
        if (r.transform->Version() == r.syncedVersion) continue;
        const Vector2 scale = r.transform->LossyScale().XY();
        // A new scale changes the shape itself, so turnedBox cannot just be shifted; Rebuild works
        // out both boxes afresh.
        if (scale != r.scale)
        {
            Rebuild(slot);
            continue;
        }
        r.syncedVersion = r.transform->Version();
        const Vector3 p = r.transform->Position();
        r.pose.p.Set(p.x, p.y);
        // Most triggers only slide: the rotation and the box's shape are worked out again only when the
        // angle changed.
        if (const float angle = r.transform->Angle() * Mathf::Deg2Rad; angle != r.angle)
        {
            r.angle = angle;
            r.pose.q.Set(angle);
            r.turnedBox = r.shape.ComputeAABB(b2Transform(b2Vec2_zero, r.pose.q));
        }
        // Shifting the turned box gives the world box without visiting the parts: (-1, -1) to (1,
        // 1) at position (5, 3) becomes (4, 2) to (6, 4).
        b2AABB box;
        box.lowerBound = r.turnedBox.lowerBound + r.pose.p;
        box.upperBound = r.turnedBox.upperBound + r.pose.p;
        MoveProxy(slot, box);
    }
}

void ColliderRegistry::MoveProxy(std::uint32_t slot, const b2AABB& aabb)
{
    ColliderRecord& r = records_[slot];
    r.aabb = aabb;
    // One entry per slot is enough while it waits, because the refresh reads the latest r.aabb and
    // not the box at the time of queueing.
    if (r.treeStale) return;
    r.treeStale = true;
    staleProxies_.push_back(slot);
    // Triggers that come and go between reads leave entries behind; keep the list bounded.
    if (staleProxies_.size() > 2 * triggers_.size() + 64) RefreshTriggerTree();
}

void ColliderRegistry::RefreshTriggerTree()
{
    for (std::uint32_t slot : staleProxies_)
    {
        ColliderRecord& r = records_[slot];
        if (r.owner == nullptr || !r.trigger || !r.treeStale) continue; // left, or moved in already
        const b2Vec2 center = r.aabb.GetCenter();
        // The displacement spans all moves since the tree last had this trigger, which is why
        // treeCenter is updated only here and on registering.
        triggerTree_.MoveProxy(r.proxyId, r.aabb, center - r.treeCenter);
        r.treeCenter = center;
        r.treeStale = false;
    }
    staleProxies_.clear();
}

void ColliderRegistry::ForgetOwners()
{
    for (ColliderRecord& r : records_)
        if (r.owner != nullptr)
        {
            // Clears both fields in the collider, so its later setters and its destructor no
            // longer reach for the world.
            r.owner->world_ = nullptr;
            r.owner->slot_ = Collider::NoSlot;
        }
    records_.clear();
}

Collider* ColliderRegistry::Resolve(std::uint32_t slot, std::uint32_t serial) const
{
    // An id can outlive the table, which ForgetOwners empties, so the slot is checked before it is
    // used as an index.
    if (slot >= records_.size()) return nullptr;
    const ColliderRecord& r = records_[slot];
    if (r.owner == nullptr || r.serial != serial) return nullptr;
    // A collider may still hold its slot while inactive or being destroyed; it is already treated
    // as gone here.
    if (!r.owner->IsActiveAndEnabled() || r.object->IsDestroying()) return nullptr;
    return r.owner;
}

void ColliderRegistry::CountLayer(const ColliderRecord& r, int delta)
{
    auto& counts = r.trigger ? triggerCount_ : solidCount_;
    std::uint32_t& mask = r.trigger ? triggerLayers_ : solidLayers_;
    const auto layer = static_cast<std::size_t>(r.layer);
    // The bit follows the count: with two solid colliders on layer 3, bit 3 stays set when the
    // first leaves and clears with the second. The layer must be 0..31, as it indexes the array
    // and shifts the mask.
    counts[layer] += delta;
    if (counts[layer] > 0)
        mask |= 1u << layer;
    else
        mask &= ~(1u << layer);
}

void ColliderRegistry::AddTo(std::vector<std::uint32_t>& list, std::uint32_t slot)
{
    records_[slot].listIndex = static_cast<int>(list.size());
    list.push_back(slot);
}

void ColliderRegistry::RemoveFrom(std::vector<std::uint32_t>& list, std::uint32_t slot)
{
    const int index = records_[slot].listIndex;
    // A collider on its body's own object is in no list and has index -1.
    if (index < 0) return;
    const std::uint32_t last = list.back();
    // Fills the gap with the last entry, so removal takes constant time but does not keep the
    // order. Removing A from A, B, C leaves C, B, and C's listIndex becomes 0.
    list[static_cast<std::size_t>(index)] = last;
    records_[last].listIndex = index;
    list.pop_back();
    // Written last, because when the slot is itself the last entry the line for the moved record
    // has just set its index again.
    records_[slot].listIndex = -1;
}

} // namespace Veltmoor::Platform::PhysicsDetail
