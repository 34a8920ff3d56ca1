#pragma once
// Sizes a trigger box to stand just outside the left or right screen edge over the full screen height.
#include "game/foundation/Side.h"

namespace Veltmoor
{

namespace Platform
{
class BoxCollider;
}

class GameCameraData;

class EdgeTrigger
{
public:
    /// The box keeps its width; its object moves so the box's inner side lies on the edge of `side`.
    static void Place(Platform::BoxCollider& box, Side side, const GameCameraData& camera);
};

} // namespace Veltmoor
