#pragma once
// A small convex polygon with room for a fixed number of points, so shapes are built and clipped
// without allocating. Points run counter-clockwise (y up).
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <array>
#include <cstddef>

namespace Veltmoor::Platform
{

class Polygon
{
public:
    static constexpr std::size_t Capacity = 160;

    /// A rectangle with corners rounded by `radius` (clamped to half the shorter side), with
    /// `segments` steps per corner (at least 1); radius 0 gives the four corners.
    static Polygon RoundedRect(Rect rect, float radius, int segments);
    /// The ellipse inscribed in `rect`, with `segments` points (4..Capacity).
    static Polygon Ellipse(Rect rect, int segments);

    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ < 3; }
    const Vector2& operator[](std::size_t i) const { return points_[i]; }
    const Vector2* begin() const { return points_.data(); }
    const Vector2* end() const { return points_.data() + count_; }
    /// Appends a point; ignored when full.
    void Add(Vector2 p);
    void Clear() { count_ = 0; }

    /// Keeps the part where dot(normal, p) <= offset.
    Polygon ClippedBy(Vector2 normal, float offset) const;
    /// The polygon moved outwards by `distance` along each corner's bisector (inwards when negative).
    Polygon Offset(float distance) const;
    Polygon Translated(Vector2 by) const;

private:
    std::array<Vector2, Capacity> points_{};
    std::size_t count_ = 0;
};

} // namespace Veltmoor::Platform
