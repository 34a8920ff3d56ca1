#pragma once
// Internal to the physics module: conversions between our vectors and Box2D's.
#include "platform/core/Vector2.h"

#include <box2d/b2_math.h>

namespace Veltmoor::Platform::PhysicsDetail
{

inline b2Vec2 ToB2(Vector2 v)
{
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v)
{
    return {v.x, v.y};
}

} // namespace Veltmoor::Platform::PhysicsDetail
