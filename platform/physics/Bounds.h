#pragma once
// An axis-aligned box in world units around a collider, as the game reads it (centre and half-size).
#include "platform/core/Vector2.h"

namespace Veltmoor::Platform
{

struct Bounds
{
    Vector2 center;
    /// Half the size along each axis, never negative.
    Vector2 extents;

    constexpr Vector2 Size() const { return extents * 2.0f; }
    constexpr Vector2 Min() const { return center - extents; }
    constexpr Vector2 Max() const { return center + extents; }
    constexpr bool Contains(Vector2 p) const
    {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
};

} // namespace Veltmoor::Platform
