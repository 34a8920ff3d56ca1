#include "platform/physics/TriggerPass.h"

#include "platform/physics/ColliderRegistry.h"
#include "platform/scene/Transform.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>
#include <bit>

namespace Veltmoor::Platform::PhysicsDetail
{

namespace
{
TriggerPair MakePair(std::uint32_t slotA, std::uint32_t serialA, std::uint32_t slotB, std::uint32_t serialB)
{
    if (serialA > serialB)
    {
        std::swap(slotA, slotB);
        std::swap(serialA, serialB);
    }
    return {(static_cast<std::uint64_t>(serialA) << 32) | serialB, slotA, slotB};
}

// The broad phase and the trigger tree call these for every proxy whose fat box touches the query box.
struct SolidQuery
{
    const b2BroadPhase& broadPhase;
    const ColliderRegistry& colliders;
    const ColliderRecord& trigger;
    const Rigidbody* body; // the body the trigger sits below, if any
    std::uint32_t slot;
    std::uint32_t mask; // layers the trigger meets
    std::vector<TriggerPair>& out;

    bool QueryCallback(int proxyId)
    {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        b2Fixture* fixture = proxy->fixture;
        if (((mask >> fixture->GetFilterData().categoryBits) & 1u) == 0) return true;
        if (!b2TestOverlap(proxy->aabb, trigger.aabb)) return true;
        if (!trigger.shape.Overlaps(*fixture->GetShape(), proxy->childIndex, trigger.pose,
                                    fixture->GetBody()->GetTransform()))
            return true;
        const std::uintptr_t id = fixture->GetUserData().pointer;
        // A trigger does not report the solid colliders of its own object, nor of the body it sits below
        // (a ragdoll's zone does not hear its own limbs).
        const ColliderRecord& other = colliders.At(SlotOf(id));
        if (other.object == trigger.object || (body != nullptr && other.rigidbody == body)) return true;
        out.push_back(MakePair(slot, trigger.serial, SlotOf(id), SerialOf(id)));
        return true;
    }
};

struct TriggerQuery
{
    const b2DynamicTree& tree;
    const ColliderRegistry& colliders;
    const ColliderRecord& trigger;
    std::uint32_t slot;
    std::uint32_t mask;
    std::vector<TriggerPair>& out;

    bool QueryCallback(int proxyId)
    {
        const auto otherSlot =
            static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(tree.GetUserData(proxyId)));
        const ColliderRecord& other = colliders.At(otherSlot);
        // `mask` holds only the layers this trigger's layer searches for. Within one layer both sides
        // search; keep the side with the lower serial.
        if (((mask >> other.layer) & 1u) == 0 || other.object == trigger.object) return true;
        if (other.layer == trigger.layer && other.serial <= trigger.serial) return true;
        if (!b2TestOverlap(other.aabb, trigger.aabb)) return true;
        if (!trigger.shape.Overlaps(other.shape, trigger.pose, other.pose)) return true;
        out.push_back(MakePair(slot, trigger.serial, otherSlot, other.serial));
        return true;
    }
};

bool ByKey(const TriggerPair& a, const TriggerPair& b)
{
    return a.key < b.key;
}
} // namespace

TriggerPass::TriggerPass()
{
    for (auto* v : {&current_, &previous_, &enters_, &exits_})
        v->reserve(256);
}

void TriggerPass::Run(const b2World& world, ColliderRegistry& colliders, const LayerMatrix& layers)
{
    current_.clear();
    // The trigger tree is only read when some trigger meets another.
    for (std::uint32_t bits = colliders.TriggerLayers(); bits != 0; bits &= bits - 1)
        if ((layers.Mask(std::countr_zero(bits)) & colliders.TriggerLayers()) != 0)
        {
            colliders.RefreshTriggerTree();
            break;
        }
    // Two trigger layers that meet are searched from the one with fewer triggers (on a tie, the lower
    // layer): the few edge markers look for the many ragdoll zones, rather than every zone querying the
    // tree for markers and wading through the other zones on the way.
    std::array<std::uint32_t, LayerMatrix::LayerCount> searches{};
    for (std::uint32_t from = colliders.TriggerLayers(); from != 0; from &= from - 1)
    {
        const int a = std::countr_zero(from);
        for (std::uint32_t to = layers.Mask(a) & colliders.TriggerLayers(); to != 0; to &= to - 1)
        {
            const int b = std::countr_zero(to);
            const int na = colliders.TriggerCount(a), nb = colliders.TriggerCount(b);
            if (na < nb || (na == nb && a <= b)) searches[static_cast<std::size_t>(a)] |= 1u << b;
        }
    }
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    for (std::uint32_t slot : colliders.Triggers())
    {
        const ColliderRecord& trigger = colliders.At(slot);
        const std::uint32_t mask = layers.Mask(trigger.layer);
        if ((mask & colliders.SolidLayers()) != 0)
        {
            // A trigger on a root object is below no body but its own, whose colliders are its object's.
            const Rigidbody* body =
                trigger.transform->Parent() != nullptr ? colliders.NearestBody(*trigger.object) : nullptr;
            SolidQuery query{broadPhase, colliders, trigger, body, slot, mask, current_};
            broadPhase.Query(&query, trigger.aabb);
        }
        const std::uint32_t sought = trigger.layer >= 0 && trigger.layer < LayerMatrix::LayerCount
                                         ? searches[static_cast<std::size_t>(trigger.layer)]
                                         : 0u;
        if (sought != 0)
        {
            TriggerQuery query{colliders.TriggerTree(), colliders, trigger, slot, sought, current_};
            colliders.TriggerTree().Query(&query, trigger.aabb);
        }
    }
    // A capsule is several fixtures; one overlap is enough.
    std::sort(current_.begin(), current_.end(), ByKey);
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const TriggerPair& a, const TriggerPair& b) { return a.key == b.key; }),
                   current_.end());

    enters_.clear();
    exits_.clear();
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size())
    {
        if (j == previous_.size() || (i < current_.size() && current_[i].key < previous_[j].key))
            enters_.push_back(current_[i++]);
        else if (i == current_.size() || previous_[j].key < current_[i].key)
            exits_.push_back(previous_[j++]);
        else
        {
            ++i;
            ++j;
        }
    }
    previous_.swap(current_);
}

} // namespace Veltmoor::Platform::PhysicsDetail
