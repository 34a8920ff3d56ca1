/*
 * Decides from the layer matrix whether two fixtures may touch, and copies each contact that
 * begins into a plain record. Records hold slots and serials instead of pointers, so a reader can
 * check afterwards whether a collider still exists.
 */
#include "platform/physics/ContactRecorder.h"

#include "platform/physics/ColliderRecord.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace Veltmoor::Platform::PhysicsDetail
{

// For layers 3 and 5, row 3 shifted right by 5 leaves their bit lowest.
bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b)
{
    // The category holds the layer index, not a bit: see ColliderRegistry::CreateFixtures.
    return ((layers_->Mask(a->GetFilterData().categoryBits) >> b->GetFilterData().categoryBits) & 1u) != 0;
}

void ContactRecorder::BeginContact(b2Contact* contact)
{
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    CollisionRecord r;
    const std::uintptr_t ida = fa->GetUserData().pointer, idb = fb->GetUserData().pointer;
    r.slotA = SlotOf(ida);
    r.serialA = SerialOf(ida);
    r.slotB = SlotOf(idb);
    r.serialB = SerialOf(idb);
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    r.pointCount = contact->GetManifold()->pointCount;
    r.normal = world.normal;
    // Only the first `pointCount` entries carry meaning, so readers must stop there.
    for (int i = 0; i < 2; ++i)
    {
        r.points[i] = world.points[i];
        r.separations[i] = world.separations[i];
    }
    // Without points the world manifold is not filled in, so body A's centre stands in.
    const b2Vec2 at = r.pointCount > 0 ? world.points[0] : fa->GetBody()->GetWorldCenter();
    r.velocityA = fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
    r.velocityB = fb->GetBody()->GetLinearVelocityFromWorldPoint(at);
    records_.push_back(r);
}

} // namespace Veltmoor::Platform::PhysicsDetail
