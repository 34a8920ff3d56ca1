#pragma once
// A wall around the screen, sized from the camera: the side walls' inner faces lie on the screen edges,
// the top and bottom walls span the width.
#include "game/foundation/GameCameraData.h"
#include "game/foundation/Side.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

namespace Platform
{
class BoxCollider;
class Injector;
} // namespace Platform

class ArenaSettings;

class Wall : public Platform::Component
{
public:
    /// The computed thickness of a wall, world units.
    static constexpr float DefaultWallSize = 1.0f;

    /// `maximizeSize` is added to the computed size, `offsetPosition` to the computed position.
    Wall(::Veltmoor::Side side, Platform::BoxCollider& box, Platform::Vector3 maximizeSize = {},
         Platform::Vector3 offsetPosition = {})
        : side(side), box(&box), maximizeSize(maximizeSize), offsetPosition(offsetPosition)
    {
    }

    void OnInject(Platform::Injector& injector) override;
    virtual void Construct(const GameCameraData& camera, const ArenaSettings& settings);

    ::Veltmoor::Side Side() const { return side; }
    Platform::BoxCollider& Box() const { return *box; }

protected:
    ::Veltmoor::Side side;
    Platform::BoxCollider* box;
    Platform::Vector3 maximizeSize;
    Platform::Vector3 offsetPosition;
    GameCameraData gameCameraData;
};

} // namespace Veltmoor
