#pragma once
// What a component learns in OnCollisionEnter: the other party and where the two began to touch.
// It is only valid during the call; keep a Handle to the other collider if you need it later.
#include "platform/core/Vector2.h"
#include "platform/physics/ContactPoint.h"

#include <array>

namespace Veltmoor::Platform
{

class Collider;
class Rigidbody;
class GameObject;

struct Collision
{
    static constexpr int MaxContacts = 2;

    /// The receiving object's collider that was touched.
    Collider* thisCollider = nullptr;
    /// The other collider; never null during delivery.
    Collider* collider = nullptr;
    /// The body carrying the other collider; null for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// Velocity of the other body relative to the receiving one at the first contact point (m/s).
    Vector2 relativeVelocity;
    int contactCount = 0;
    std::array<ContactPoint, MaxContacts> contacts{};

    /// The other collider's object.
    GameObject& GetGameObject() const;
    /// Contact `index` (0 is the first); an index out of range gives the first point.
    const ContactPoint& GetContact(int index) const
    {
        return contacts[index >= 0 && index < contactCount ? static_cast<std::size_t>(index) : 0];
    }
};

} // namespace Veltmoor::Platform
