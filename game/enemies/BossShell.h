#pragma once
// A boss's shell: flies at the turret and ends the run like a zombie's touch when it reaches it; anything
// else it touches (the ground, a wall) only hides it. It never destroys itself: Disable hides it and tells
// the boss through OnHid, and the boss destroys it.
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

namespace Platform
{
class Rigidbody;
}

class BossShell final : public Platform::Component
{
public:
    /// Editor reference, given by the template: the body the third boss's push goes to (may be null).
    void SetParts(Platform::Rigidbody* body) { this->body = body; }

    /// Prepares a new flight: world units per second along `direction`, and what a hit takes.
    void Initialize(float speed, Platform::Vector3 direction, int firepower);
    /// One frame of straight flight (the first and second kinds move their shells themselves).
    void Move();
    /// A push into flight by physics instead (the third kind).
    void Push(Platform::Vector3 impulse);
    /// Set by the first contact of a flight; later contacts are ignored.
    bool IsHit() const { return isHit; }
    Platform::Vector3 Direction() const { return direction; }

    /// Deactivates the object, then raises OnHid. Runs once per flight.
    void Disable();
    Platform::Event<BossShell&>& OnHid() { return onHid; }

    void OnTriggerEnter(Platform::Collider& other) override;

private:
    Platform::Rigidbody* body = nullptr;
    Platform::Vector3 direction;
    float speed = 0.0f;
    int firepower = 1;
    bool isHit = false;
    bool hidden = false;
    Platform::Event<BossShell&> onHid;
};

} // namespace Veltmoor
