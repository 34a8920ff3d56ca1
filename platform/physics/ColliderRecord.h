#pragma once
// Internal to the physics module: what the world keeps for one enabled collider. Records live in a table
// of slots; a slot is reused after its collider leaves, but with a new serial, so pairs and events that
// still name the old serial no longer resolve.
#include "platform/core/Vector2.h"
#include "platform/physics/ShapeParts.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include <array>
#include <cstdint>

class b2Body;
class b2Fixture;

namespace Veltmoor::Platform
{
class Collider;
class GameObject;
class Rigidbody;
class Transform;
} // namespace Veltmoor::Platform

namespace Veltmoor::Platform::PhysicsDetail
{

struct ColliderRecord
{
    Collider* owner = nullptr; // nullptr while the slot is free
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    std::uint32_t serial = 0; // 0 is never issued
    int layer = 0;
    bool trigger = false;

    std::uint32_t syncedVersion = 0; // transform version the shape and pose were taken at
    Vector2 scale{1.0f, 1.0f};
    ShapeParts shape;

    // Solid colliders: the fixtures, on the body of the nearest Rigidbody up the hierarchy or on a static
    // body of their own. A collider below its body's object has its parts placed by `offset`.
    Rigidbody* rigidbody = nullptr;
    b2Transform offset{b2Vec2_zero, b2Rot(0.0f)}; // the collider's frame in its body's frame
    b2Body* staticBody = nullptr;
    std::array<b2Fixture*, ShapeParts::MaxParts> fixtures{};
    int fixtureCount = 0;

    // Triggers: world pose, tight box and node in the trigger tree (moved there only when the tree is
    // read: `treeCenter` is where the tree last had it).
    b2Transform pose;
    float angle = 0.0f; // of `pose`, radians
    b2AABB aabb;
    b2AABB turnedBox; // the box at `pose`'s rotation around the origin: a trigger that only slides shifts it
    int proxyId = -1;
    b2Vec2 treeCenter{0.0f, 0.0f};
    bool treeStale = false;

    int listIndex = -1; // position in the registry's statics, compounds or triggers list
};

/// Fixture user data: the slot in the low half, the serial in the high half, so the contact filter and
/// listener know the collider without a lookup.
static_assert(sizeof(std::uintptr_t) >= 8, "fixture ids pack a slot and a serial into a pointer-sized word");
inline std::uintptr_t PackId(std::uint32_t slot, std::uint32_t serial)
{
    return (static_cast<std::uintptr_t>(serial) << 32) | slot;
}
inline std::uint32_t SlotOf(std::uintptr_t id)
{
    return static_cast<std::uint32_t>(id & 0xFFFFFFFFu);
}
inline std::uint32_t SerialOf(std::uintptr_t id)
{
    return static_cast<std::uint32_t>(id >> 32);
}

} // namespace Veltmoor::Platform::PhysicsDetail
