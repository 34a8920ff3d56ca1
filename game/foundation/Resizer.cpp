/*
 * Divides the wanted world size by the object's own size, doubling the half extents first to get
 * the full screen.
 */
#include "game/foundation/Resizer.h"

namespace Veltmoor
{

Platform::Vector3 Resizer::Resize(Platform::Vector2 ownSize, const GameCameraData& gameCameraData,
                                  float percentX, float percentY)
{
    const float width = 2.0f * gameCameraData.HalfScreenWidth() * percentX;
    const float height = 2.0f * gameCameraData.HalfScreenHeight() * percentY;
    // Half width 5, percentX 0.5 and own width 2 give 5 / 2 = 2.5.
    return {ownSize.x != 0.0f ? width / ownSize.x : 1.0f, ownSize.y != 0.0f ? height / ownSize.y : 1.0f,
            1.0f};
}

} // namespace Veltmoor
