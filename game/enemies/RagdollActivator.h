#pragma once
// The trigger just outside a side edge that turns a walking zombie into a falling ragdoll and throws it
// into the screen. When the zombie's zone leaves it, the bodies take the activator's layer (they collide
// with the side walls from then on) and the zone goes, so a zombie is launched once.
#include "game/foundation/Side.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class BoxCollider;
class Injector;
} // namespace Platform

class ArenaSettings;
class GameCameraData;
class RagdollZone;

class RagdollActivator final : public Platform::Component
{
public:
    RagdollActivator(Side side, Platform::BoxCollider& box) : side(side), box(&box) {}

    void OnInject(Platform::Injector& injector) override;
    /// Places the trigger outside its edge and takes the layer and the throw (mirrored on the right).
    void Construct(const GameCameraData& camera, const ArenaSettings& settings);

    Side GetSide() const { return side; }
    int LayerMaskIndex() const { return layerMaskIndex; }
    Platform::Vector3 PushForce() const { return pushForce; }
    std::size_t ZonesInside() const { return zombies.size(); }

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

private:
    Side side;
    Platform::BoxCollider* box;
    int layerMaskIndex = 0;
    Platform::Vector3 pushForce;
    std::vector<Platform::Handle<RagdollZone>> zombies;
};

} // namespace Veltmoor
