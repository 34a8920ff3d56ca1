#pragma once
// A disc collider: radius and centre offset in the object's local units. A non-uniform scale uses the
// larger of its x and y parts, since Box2D has no ellipses.
#include "platform/physics/Collider.h"

namespace Veltmoor::Platform
{

class CircleCollider final : public Collider
{
public:
    CircleCollider() = default;
    explicit CircleCollider(float radius, Vector2 center = {})
        : radius_(SanitizeLength(radius)), center_(center)
    {
    }

    /// Radius in local units; negative values are taken as positive.
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    Vector2 Center() const { return center_; }
    void SetCenter(Vector2 center);

protected:
    void BuildShape(PhysicsDetail::ShapeParts& out, Vector2 scale) const override;

private:
    float radius_ = 0.5f;
    Vector2 center_;
};

} // namespace Veltmoor::Platform
