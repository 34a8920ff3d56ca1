/*
 * Builds a capsule from a box with a circle at each end, or from one circle when it is too short
 * for a box. The setters store their value before ShapeChanged, since the rebuild reads the fields
 * through BuildShape.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/ShapeParts.h"

#include <cmath>

namespace Veltmoor::Platform
{

void CapsuleCollider::SetRadius(float radius)
{
    radius_ = SanitizeLength(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    height_ = SanitizeLength(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction)
{
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider::SetCenter(Vector2 center)
{
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::BuildShape(PhysicsDetail::ShapeParts& out, Vector2 scale) const
{
    out.Clear();
    const bool vertical = direction_ == Direction::Vertical;
    // The radius follows the axis across the capsule, the length the axis along it.
    const float radius = radius_ * std::fabs(vertical ? scale.x : scale.y);
    const float half = 0.5f * height_ * std::fabs(vertical ? scale.y : scale.x);
    const b2Vec2 c(center_.x * scale.x, center_.y * scale.y);
    // Radius 0.5 and height 2 at scale 1 give half 1 and reach 0.5, so the caps are centred at
    // +0.5 and -0.5 and end at +1 and -1.
    const float reach = half - radius; // from the centre to each cap's centre
    // Also taken when reach is negative; the radius wins over the height then.
    if (reach <= PhysicsDetail::ShapeParts::MinExtent)
    {
        out.AddCircle(radius, c);
        return;
    }
    const b2Vec2 axis = vertical ? b2Vec2(0.0f, reach) : b2Vec2(reach, 0.0f);
    out.AddBox(vertical ? b2Vec2(radius, reach) : b2Vec2(reach, radius), c);
    out.AddCircle(radius, c + axis);
    out.AddCircle(radius, c - axis);
}

} // namespace Veltmoor::Platform
