#pragma once
// Internal to the physics module: Box2D's contact filter and contact listener in one. Filtering reads the
// 32-layer matrix; the listener only records contacts that begin, because Box2D is locked during the step
// and components may only hear about them after it.
#include "platform/physics/LayerMatrix.h"

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

namespace Veltmoor::Platform::PhysicsDetail
{

struct CollisionRecord
{
    std::uint32_t slotA, serialA, slotB, serialB;
    b2Vec2 normal; // from A towards B
    b2Vec2 points[2];
    float separations[2];
    int pointCount;
    b2Vec2 velocityA, velocityB; // of each body at the first point, before the solver ran
};

class ContactRecorder final : public b2ContactFilter, public b2ContactListener
{
public:
    explicit ContactRecorder(const LayerMatrix& layers) : layers_(&layers) { records_.reserve(256); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;

    const std::vector<CollisionRecord>& Records() const { return records_; }
    void Clear() { records_.clear(); }

private:
    const LayerMatrix* layers_;
    std::vector<CollisionRecord> records_;
};

} // namespace Veltmoor::Platform::PhysicsDetail
