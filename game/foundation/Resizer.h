#pragma once
// Scales an object to cover a fraction of the screen (the ground, the backgrounds).
#include "game/foundation/GameCameraData.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace Veltmoor
{

class Resizer
{
public:
    /// The scale at which an object of `ownSize` world units covers `percentX` of the screen width and
    /// `percentY` of its height (fractions: 1 is the whole screen). z stays 1. A zero size gives scale 1
    /// on that axis rather than an infinite one.
    static Platform::Vector3 Resize(Platform::Vector2 ownSize, const GameCameraData& gameCameraData,
                                    float percentX, float percentY);
};

} // namespace Veltmoor
