/*
 * Stores a local size and centre and turns them into one scaled box part; a setter writes its
 * field before ShapeChanged, because the rebuild reads it through BuildShape.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/ShapeParts.h"

#include <cmath>

namespace Veltmoor::Platform
{

void BoxCollider::SetSize(Vector2 size)
{
    size_ = SanitizeLength(size);
    ShapeChanged();
}

void BoxCollider::SetCenter(Vector2 center)
{
    center_ = center;
    ShapeChanged();
}

void BoxCollider::BuildShape(PhysicsDetail::ShapeParts& out, Vector2 scale) const
{
    out.Clear();
    // A mirrored scale flips the centre but not the half sizes: width 2 at x scale -3 gives 3.
    out.AddBox({0.5f * size_.x * std::fabs(scale.x), 0.5f * size_.y * std::fabs(scale.y)},
               {center_.x * scale.x, center_.y * scale.y});
}

} // namespace Veltmoor::Platform
