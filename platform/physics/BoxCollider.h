#pragma once
// A rectangle collider: size and centre offset in the object's local units (scaled by its transform).
#include "platform/physics/Collider.h"

namespace Veltmoor::Platform
{

class BoxCollider final : public Collider
{
public:
    BoxCollider() = default;
    explicit BoxCollider(Vector2 size, Vector2 center = {}) : size_(SanitizeLength(size)), center_(center) {}

    /// Full width and height in local units; negative values are taken as positive.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    /// Offset of the box's centre from the object's origin, in local units.
    Vector2 Center() const { return center_; }
    void SetCenter(Vector2 center);

protected:
    void BuildShape(PhysicsDetail::ShapeParts& out, Vector2 scale) const override;

private:
    Vector2 size_{1.0f, 1.0f};
    Vector2 center_;
};

} // namespace Veltmoor::Platform
