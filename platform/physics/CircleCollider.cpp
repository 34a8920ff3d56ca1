/*
 * Turns a local radius and centre into one circle part; a setter writes its field before
 * ShapeChanged, because the rebuild reads it through BuildShape.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/physics/ShapeParts.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

void CircleCollider::SetRadius(float radius)
{
    radius_ = SanitizeLength(radius);
    ShapeChanged();
}

void CircleCollider::SetCenter(Vector2 center)
{
    center_ = center;
    ShapeChanged();
}

void CircleCollider::BuildShape(PhysicsDetail::ShapeParts& out, Vector2 scale) const
{
    out.Clear();
    // Scale (2, -3) takes radius 0.5 to 1.5, while the centre follows each axis with its sign.
    out.AddCircle(radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)),
                  {center_.x * scale.x, center_.y * scale.y});
}

} // namespace Veltmoor::Platform
