#pragma once
// Internal to the physics module: our own overlap pass for triggers, run after each step. Box2D makes no
// contact between two bodies that are not dynamic, yet the game needs triggers to see kinematic and
// transform-moved objects, so every trigger is tested here against the solid fixtures of the world and
// against the other triggers, filtered by the layer matrix, and diffed with the previous step. A trigger
// never reports the solid colliders of its own object or of the body it sits below.
#include "platform/physics/LayerMatrix.h"

#include <cstdint>
#include <vector>

class b2World;

namespace Veltmoor::Platform::PhysicsDetail
{

class ColliderRegistry;

struct TriggerPair
{
    std::uint64_t key; // lower serial in the high half, so pairs sort and compare by identity
    std::uint32_t slotLo, slotHi;

    std::uint32_t SerialLo() const { return static_cast<std::uint32_t>(key >> 32); }
    std::uint32_t SerialHi() const { return static_cast<std::uint32_t>(key & 0xFFFFFFFFu); }
};

class TriggerPass
{
public:
    TriggerPass();

    /// Finds the overlaps of this step and what changed since the previous one.
    void Run(const b2World& world, ColliderRegistry& colliders, const LayerMatrix& layers);

    /// Pairs that overlap now and did not at the previous step (or whose parties are new).
    const std::vector<TriggerPair>& Enters() const { return enters_; }
    /// Pairs that overlapped at the previous step and do not now. Parties that left the world meanwhile
    /// still appear here; the dispatcher skips them.
    const std::vector<TriggerPair>& Exits() const { return exits_; }
    std::size_t OverlapCount() const { return previous_.size(); }

private:
    std::vector<TriggerPair> current_, previous_, enters_, exits_;
};

} // namespace Veltmoor::Platform::PhysicsDetail
