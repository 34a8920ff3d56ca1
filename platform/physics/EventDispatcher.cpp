#include "platform/physics/EventDispatcher.h"

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRegistry.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/Rigidbody.h"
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

bool StillOn(const ColliderRegistry& colliders, Party self, Party other)
{
    return colliders.Resolve(self.slot, self.serial) != nullptr &&
           colliders.Resolve(other.slot, other.serial) != nullptr;
}

// Calls `call(component, self, other)` on the active components of `object` (only those that hear the
// contacts below them, unless `all`), as long as both parties still take part: a handler may disable,
// deactivate or destroy either of them. False once they do not.
template <typename Call>
bool SendTo(const ColliderRegistry& colliders, GameObject& object, bool all, Party self, Party other,
            Call& call)
{
    const auto& components = object.Components();
    // Index loop: handlers may add components (destruction is deferred, so none go away meanwhile).
    for (std::size_t i = 0; i < components.size(); ++i)
    {
        Component& c = *components[i];
        if (!c.IsActiveAndEnabled() || (!all && !c.HearsContactsBelow())) continue;
        Collider* me = colliders.Resolve(self.slot, self.serial);
        Collider* them = colliders.Resolve(other.slot, other.serial);
        call(c, *me, *them);
        if (!StillOn(colliders, self, other)) return false;
    }
    return true;
}

// The collider's own object hears first, then each object up the tree: all of the body's object (when the
// collider sits below it), and the components that asked to hear what happens below them.
template <typename Call> void Send(const ColliderRegistry& colliders, Party self, Party other, Call&& call)
{
    if (!StillOn(colliders, self, other)) return;
    const ColliderRecord& record = colliders.At(self.slot);
    GameObject& own = *record.object;
    if (!SendTo(colliders, own, true, self, other, call)) return;
    const Transform* parent = own.GetTransform().Parent();
    if (parent == nullptr) return;
    const Rigidbody* body = record.trigger ? colliders.NearestBody(own) : record.rigidbody;
    const GameObject* bodyObject = body != nullptr ? &body->GetGameObject() : nullptr;
    for (const Transform* t = parent; t != nullptr; t = t->Parent())
        if (!SendTo(colliders, t->GetGameObject(), &t->GetGameObject() == bodyObject, self, other, call))
            return;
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
