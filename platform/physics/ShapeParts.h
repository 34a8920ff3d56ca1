#pragma once
// Internal to the physics module: the Box2D shapes that make one collider, in the collider's own frame
// with its world scale already applied (Box2D cannot scale a shape, so a scale change rebuilds them).
// A capsule is a box and two circles; boxes and circles are one part.
#include "platform/physics/Bounds.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace Veltmoor::Platform::PhysicsDetail
{

class ShapeParts
{
public:
    static constexpr int MaxParts = 3;
    /// Smallest half-extent or radius in metres: Box2D aborts on shapes without area.
    static constexpr float MinExtent = 0.005f;

    void Clear()
    {
        hasBox_ = false;
        circleCount_ = 0;
    }
    /// Half-extents are made positive and at least MinExtent.
    void AddBox(b2Vec2 halfExtents, b2Vec2 center);
    /// The radius is made positive and at least MinExtent. At most two circles.
    void AddCircle(float radius, b2Vec2 center);

    /// Moves every part by `xf` (into the frame of the body that carries them: a child object's collider).
    void Place(const b2Transform& xf);

    int Count() const { return (hasBox_ ? 1 : 0) + circleCount_; }
    const b2Shape& Part(int index) const;

    /// Box around every part at `xf`, including Box2D's polygon skin (what the broad phase uses).
    b2AABB ComputeAABB(const b2Transform& xf) const;
    /// Exact box around the parts at `xf`, without the skin (what the game reads as bounds).
    Bounds ComputeBounds(const b2Transform& xf) const;
    /// Mass, centre and rotational inertia about the frame's origin at density 1.
    b2MassData ComputeMass() const;
    /// Whether any part, placed at `xf`, overlaps `other` (child `childIndex`) placed at `otherXf`.
    bool Overlaps(const b2Shape& other, int childIndex, const b2Transform& xf,
                  const b2Transform& otherXf) const;
    bool Overlaps(const ShapeParts& other, const b2Transform& xf, const b2Transform& otherXf) const;

private:
    b2PolygonShape box_;
    b2CircleShape circles_[2];
    bool hasBox_ = false;
    int circleCount_ = 0;
};

} // namespace Veltmoor::Platform::PhysicsDetail
