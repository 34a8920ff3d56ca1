#pragma once
// A tall trigger just inside a side edge: a bonus box sliding in falls from here on, with a push into the
// playfield, and takes the playfield's layer once it has left the zone (so it meets the side walls).
#include "game/foundation/Side.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

namespace Platform
{
class BoxCollider;
class Collider;
} // namespace Platform

class GameCameraData;

class BonusBoxPhysActivator final : public Platform::Component
{
public:
    /// Editor values: the zone, the layer a box takes on leaving it, the push (for the left side; the
    /// right one mirrors it) and how far inside the edge the zone's centre stands.
    BonusBoxPhysActivator(Side side, Platform::BoxCollider& box, int layerMaskIndex,
                          Platform::Vector3 pushForce, float insideEdge);

    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &BonusBoxPhysActivator::Construct);
    }
    /// Stands the zone over the screen's height at its edge.
    void Construct(const GameCameraData& camera);

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

private:
    Side side;
    Platform::BoxCollider* box;
    int layerMaskIndex;
    Platform::Vector3 pushForce;
    float insideEdge;
    Platform::Handle<Platform::Collider> boxCollider;
};

} // namespace Veltmoor
