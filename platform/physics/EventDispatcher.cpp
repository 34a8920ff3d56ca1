#include "platform/physics/EventDispatcher.h"

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRegistry.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/TriggerPass.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor::Platform::PhysicsDetail
{

namespace
{
struct Party
{
    std::uint32_t slot, serial;
};

// Calls `call(component, self, other)` on every active component of `self`'s object, as long as both
// parties still take part: a handler may disable, deactivate or destroy either of them.
template <typename Call> void Send(const ColliderRegistry& colliders, Party self, Party other, Call&& call)
{
    Collider* me = colliders.Resolve(self.slot, self.serial);
    Collider* them = colliders.Resolve(other.slot, other.serial);
    if (me == nullptr || them == nullptr) return;
    const auto& components = me->GetGameObject().Components();
    // Index loop: handlers may add components (destruction is deferred, so none go away meanwhile).
    for (std::size_t i = 0; i < components.size(); ++i)
    {
        Component& c = *components[i];
        if (!c.IsActiveAndEnabled()) continue;
        call(c, *me, *them);
        if (colliders.Resolve(self.slot, self.serial) == nullptr ||
            colliders.Resolve(other.slot, other.serial) == nullptr)
            return;
    }
}

Collision MakeCollision(const ColliderRegistry& colliders, const CollisionRecord& r, bool forA,
                        Collider& self, Collider& other)
{
    Collision c;
    c.thisCollider = &self;
    c.collider = &other;
    c.rigidbody = colliders.At(forA ? r.slotB : r.slotA).rigidbody;
    const b2Vec2 rel = forA ? r.velocityB - r.velocityA : r.velocityA - r.velocityB;
    c.relativeVelocity = {rel.x, rel.y};
    // Box2D's normal points from A to B; ours points from the other party towards the receiver.
    const b2Vec2 n = forA ? -r.normal : r.normal;
    c.contactCount = r.pointCount;
    for (int i = 0; i < r.pointCount && i < Collision::MaxContacts; ++i)
        c.contacts[static_cast<std::size_t>(i)] = {
            {r.points[i].x, r.points[i].y}, {n.x, n.y}, r.separations[i]};
    return c;
}
} // namespace

void EventDispatcher::Dispatch(const ColliderRegistry& colliders,
                               const std::vector<CollisionRecord>& collisions, const TriggerPass& triggers)
{
    for (const CollisionRecord& r : collisions)
    {
        const Party a{r.slotA, r.serialA}, b{r.slotB, r.serialB};
        for (const bool forA : {true, false})
            Send(colliders, forA ? a : b, forA ? b : a,
                 [&](Component& c, Collider& self, Collider& other)
                 {
                     const Collision collision = MakeCollision(colliders, r, forA, self, other);
                     c.OnCollisionEnter(collision);
                 });
    }
    for (const TriggerPair& p : triggers.Enters())
    {
        const Party lo{p.slotLo, p.SerialLo()}, hi{p.slotHi, p.SerialHi()};
        Send(colliders, lo, hi, [](Component& c, Collider&, Collider& other) { c.OnTriggerEnter(other); });
        Send(colliders, hi, lo, [](Component& c, Collider&, Collider& other) { c.OnTriggerEnter(other); });
    }
    for (const TriggerPair& p : triggers.Exits())
    {
        const Party lo{p.slotLo, p.SerialLo()}, hi{p.slotHi, p.SerialHi()};
        Send(colliders, lo, hi, [](Component& c, Collider&, Collider& other) { c.OnTriggerExit(other); });
        Send(colliders, hi, lo, [](Component& c, Collider&, Collider& other) { c.OnTriggerExit(other); });
    }
}

} // namespace Veltmoor::Platform::PhysicsDetail
