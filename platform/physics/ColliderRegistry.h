#pragma once
// Internal to the physics module: the table of enabled colliders and their Box2D side (fixtures, own
// static bodies, the tree of trigger shapes), kept in step with the colliders' transforms.
// Every call here changes Box2D and must be made outside b2World::Step.
#include "platform/physics/ColliderRecord.h"

#include <box2d/b2_dynamic_tree.h>

#include <vector>

class b2World;

namespace Veltmoor::Platform::PhysicsDetail
{

class ColliderRegistry
{
public:
    explicit ColliderRegistry(b2World& world);
    ColliderRegistry(const ColliderRegistry&) = delete;
    ColliderRegistry& operator=(const ColliderRegistry&) = delete;

    /// Adds an enabled collider; a solid one goes on `body` (which must have a Box2D body) or, when null,
    /// on a static body of its own. Returns its slot.
    std::uint32_t Register(Collider& collider, Rigidbody* body);
    /// Removes the collider and everything Box2D held for it.
    void Unregister(std::uint32_t slot);
    /// Re-reads the collider's shape (size, centre, radius) and rebuilds its Box2D side.
    void Rebuild(std::uint32_t slot);
    /// Rebuilds the shape when its object's world scale differs from the one it was built at; true if it
    /// did.
    bool SyncScale(std::uint32_t slot);
    /// Moves a solid collider onto `body`, or onto a static body of its own when null.
    void Bind(std::uint32_t slot, Rigidbody* body);
    /// The Rigidbody a solid collider on `object` rides on: the nearest one, from the object up through its
    /// parents, that has a body in this world; nullptr when there is none.
    Rigidbody* NearestBody(const GameObject& object) const;
    /// The collider's body is about to be destroyed with its fixtures: forget them; the collider gets a
    /// new body at the next SyncFollowers unless it leaves before.
    void Orphan(std::uint32_t slot);
    void SetLayer(std::uint32_t slot, int layer);
    void SetMaterial(std::uint32_t slot);
    /// Re-runs the contact filter on every fixture (after the layer matrix changed).
    void RefilterAll();
    /// Static colliders and triggers follow moves of their transforms, colliders below their body follow
    /// moves relative to it, and orphans get a body again (a moved collider may change body).
    void SyncFollowers();
    /// The world is going away: colliders forget it (their Box2D side dies with the world).
    void ForgetOwners();

    const ColliderRecord& At(std::uint32_t slot) const { return records_[slot]; }
    /// The collider in `slot` if it still has `serial` and takes part (enabled, object active and not
    /// being destroyed); otherwise nullptr.
    Collider* Resolve(std::uint32_t slot, std::uint32_t serial) const;
    const std::vector<std::uint32_t>& Triggers() const { return triggers_; }
    /// The tree of trigger boxes, for trigger-against-trigger queries; call RefreshTriggerTree first. Moved
    /// triggers reach it only then, so scenes where no trigger meets another do not pay for keeping it.
    const b2DynamicTree& TriggerTree() const { return triggerTree_; }
    void RefreshTriggerTree();
    /// Bit i set: some solid collider (or trigger) is on layer i.
    std::uint32_t SolidLayers() const { return solidLayers_; }
    std::uint32_t TriggerLayers() const { return triggerLayers_; }
    /// Triggers on `layer` (0..31).
    int TriggerCount(int layer) const { return triggerCount_[static_cast<std::size_t>(layer)]; }

private:
    void ReadTransform(ColliderRecord& r);
    /// Builds the shape from the collider and places it in the frame of the body that carries it.
    void BuildShape(ColliderRecord& r);
    void CreateFixtures(std::uint32_t slot, b2Body& body);
    void DestroyFixtures(ColliderRecord& r);
    /// A trigger's new box: kept at once, handed to the tree at the next RefreshTriggerTree.
    void MoveProxy(std::uint32_t slot, const b2AABB& aabb);
    void CountLayer(const ColliderRecord& r, int delta);
    void AddTo(std::vector<std::uint32_t>& list, std::uint32_t slot);
    void RemoveFrom(std::vector<std::uint32_t>& list, std::uint32_t slot);

    b2World& world_;
    std::vector<ColliderRecord> records_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> statics_;      // solid colliders on their own static bodies
    std::vector<std::uint32_t> compounds_;    // solid colliders on the body of an ancestor object
    std::vector<std::uint32_t> triggers_;     // triggers, for the trigger pass
    std::vector<std::uint32_t> orphans_;      // solid colliders whose body went away
    std::vector<std::uint32_t> rebind_;       // scratch: colliders that change body during SyncFollowers
    std::vector<std::uint32_t> staleProxies_; // triggers moved since the tree last had them
    b2DynamicTree triggerTree_;
    std::array<int, 32> solidCount_{}, triggerCount_{};
    std::uint32_t solidLayers_ = 0, triggerLayers_ = 0;
    std::uint32_t nextSerial_ = 0;
};

} // namespace Veltmoor::Platform::PhysicsDetail
