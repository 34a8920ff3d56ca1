#pragma once
// A capsule collider (a box with round ends) along the object's local y or x axis. Height is the full
// length including both caps; a height below twice the radius gives a disc.
#include "platform/physics/Collider.h"

namespace Veltmoor::Platform
{

class CapsuleCollider final : public Collider
{
public:
    enum class Direction
    {
        Vertical,
        Horizontal
    };

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Direction direction = Direction::Vertical)
        : radius_(SanitizeLength(radius)), height_(SanitizeLength(height)), direction_(direction)
    {
    }

    /// Local units; negative values are taken as positive.
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    Vector2 Center() const { return center_; }
    void SetCenter(Vector2 center);

protected:
    void BuildShape(PhysicsDetail::ShapeParts& out, Vector2 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Direction::Vertical;
    Vector2 center_;
};

} // namespace Veltmoor::Platform
