#pragma once
// One coin on the playfield: a small dynamic body that pops out of a dead zombie, falls and bounces, and
// is collected when the turret touches its trigger. A collected coin hands its flight to the gold view:
// its body turns kinematic and its colliders go quiet, so the view moves it by hand. Made by the coin
// factory from the coin template, reused through the coin pool.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Veltmoor
{

class GoldData;
enum class GoldType : int;

namespace Platform
{
class Collider;
class Rigidbody;
class SpriteRenderer;
} // namespace Platform

class Gold final : public Platform::Component
{
public:
    // The holder watches a coin from its drop to its pickup, again each time the pool hands it out.
    Gold() { onPicked.Reserve(1); }

    /// Editor references, given by the template: the body, every collider of the coin (the trigger
    /// among them) and the sprite, all on this object or below it.
    void SetParts(Platform::Rigidbody& body, std::vector<Platform::Collider*> colliders,
                  Platform::SpriteRenderer& sprite);
    /// Editor value: the physics layer of what collects coins (the turret's).
    void SetCollectorLayer(int layer) { collectorLayer = layer; }

    /// Shows `data`'s face; `isAvailable` false makes a coin that can never be collected (the boss
    /// shower's). The coin is then back under physics. `data` must outlive the coin's use.
    void Initialize(const GoldData& data, bool isAvailable);
    /// Under physics (dynamic, colliders on) when `isActive`, else kinematic with every collider off.
    /// Raises OnPicked either way; nobody listens while a coin is being initialised.
    void ChangeControl(bool isActive);
    /// The pickup: an available coin whose trigger meets an object on the collector layer.
    void OnTriggerEnter(Platform::Collider& other) override;

    Platform::Rigidbody* Rigidbody() const { return body; }
    const GoldData* Data() const { return data; }
    ::Veltmoor::GoldType GoldType() const;
    /// The coin's worth in gold; 0 before Initialize.
    int Worth() const;
    bool IsAvailable() const { return isAvailable; }
    bool IsUnderPhysics() const { return underPhysics; }

    Platform::Event<Gold&>& OnPicked() { return onPicked; }

private:
    Platform::Rigidbody* body = nullptr;
    std::vector<Platform::Collider*> colliders;
    Platform::SpriteRenderer* sprite = nullptr;
    const GoldData* data = nullptr;
    int collectorLayer = -1;
    bool isAvailable = false;
    bool underPhysics = true;
    Platform::Event<Gold&> onPicked;
};

} // namespace Veltmoor
