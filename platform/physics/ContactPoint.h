#pragma once
// One point where two solid colliders touch, seen from the collider that receives the collision.
#include "platform/core/Vector2.h"

namespace Veltmoor::Platform
{

struct ContactPoint
{
    /// World position in metres, midway between the two surfaces.
    Vector2 point;
    /// Unit vector pointing from the other collider towards the receiving one (the way it is pushed).
    Vector2 normal;
    /// Distance between the surfaces in metres; negative when they overlap.
    float separation = 0.0f;
};

} // namespace Veltmoor::Platform
