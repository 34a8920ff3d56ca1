#pragma once
// Internal to the physics module: hands the contacts recorded during a step, and the trigger pass's
// enters and exits, to the components of both parties and up the tree from each, after the step. A party
// that was disabled, deactivated or marked for destruction by an earlier handler is skipped from then on.
#include <vector>

namespace Veltmoor::Platform::PhysicsDetail
{

class ColliderRegistry;
class TriggerPass;
struct CollisionRecord;

class EventDispatcher
{
public:
    /// Order: collision enters in the order Box2D began them, then trigger enters, then trigger exits.
    static void Dispatch(const ColliderRegistry& colliders, const std::vector<CollisionRecord>& collisions,
                         const TriggerPass& triggers);
};

} // namespace Veltmoor::Platform::PhysicsDetail
