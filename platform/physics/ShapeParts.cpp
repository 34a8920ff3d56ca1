/*
 * Holds a compound shape of at most one box and two circles, and answers mass, bounds and overlap
 * questions about it as a whole. Parts are added in local space, and Place can bake a further
 * transform into them. The queries then take a transform to the world, and most of them walk the
 * parts by index through Part.
 */
#include "platform/physics/ShapeParts.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform::PhysicsDetail
{

namespace
{
float Extent(float v)
{
    // A mirrored size of -2 becomes 2; zero, tiny and non-finite sizes become MinExtent, so Box2D
    // does not get a degenerate shape.
    const float a = std::fabs(v);
    return std::isfinite(a) ? std::max(a, ShapeParts::MinExtent) : ShapeParts::MinExtent;
}
b2Vec2 Finite(b2Vec2 v)
{
    return {std::isfinite(v.x) ? v.x : 0.0f, std::isfinite(v.y) ? v.y : 0.0f};
}

void Grow(b2Vec2& lo, b2Vec2& hi, b2Vec2 p)
{
    lo = b2Min(lo, p);
    hi = b2Max(hi, p);
}
} // namespace

void ShapeParts::AddBox(b2Vec2 halfExtents, b2Vec2 center)
{
    box_.SetAsBox(Extent(halfExtents.x), Extent(halfExtents.y), Finite(center), 0.0f);
    hasBox_ = true;
}

void ShapeParts::AddCircle(float radius, b2Vec2 center)
{
    // A third circle is dropped without notice. AddBox differs: a second box replaces the first.
    if (circleCount_ >= 2) return;
    b2CircleShape& c = circles_[circleCount_++];
    c.m_radius = Extent(radius);
    c.m_p = Finite(center);
}

void ShapeParts::Place(const b2Transform& xf)
{
    if (hasBox_)
    {
        for (int i = 0; i < box_.m_count; ++i)
        {
            box_.m_vertices[i] = b2Mul(xf, box_.m_vertices[i]);
            // Normals are directions, so they are rotated but not shifted. The result is stored,
            // so placing twice applies both transforms.
            box_.m_normals[i] = b2Mul(xf.q, box_.m_normals[i]);
        }
        box_.m_centroid = b2Mul(xf, box_.m_centroid);
    }
    for (int i = 0; i < circleCount_; ++i)
        circles_[i].m_p = b2Mul(xf, circles_[i].m_p);
}

const b2Shape& ShapeParts::Part(int index) const
{
    if (hasBox_)
    {
        // With a box, index 0 is the box and 1 and 2 are the circles; without one, the circles
        // start at 0. The index must be below Count().
        if (index == 0) return box_;
        --index;
    }
    return circles_[index];
}

b2AABB ShapeParts::ComputeAABB(const b2Transform& xf) const
{
    b2AABB total;
    for (int i = 0; i < Count(); ++i)
    {
        b2AABB part;
        Part(i).ComputeAABB(&part, xf, 0);
        if (i == 0)
            total = part;
        else
            total.Combine(part);
    }
    // A b2AABB starts with unset bounds, so an empty shape is given a single point.
    if (Count() == 0) total.lowerBound = total.upperBound = xf.p;
    return total;
}

Bounds ShapeParts::ComputeBounds(const b2Transform& xf) const
{
    if (Count() == 0) return {{xf.p.x, xf.p.y}, {0, 0}};
    // Starting inside out lets the first point set both corners. A circle of radius 1 at (2, 0)
    // gives corners (1, -1) and (3, 1), so centre (2, 0) and extents (1, 1).
    b2Vec2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    if (hasBox_)
        for (int i = 0; i < box_.m_count; ++i)
            Grow(lo, hi, b2Mul(xf, box_.m_vertices[i]));
    for (int i = 0; i < circleCount_; ++i)
    {
        const b2Vec2 c = b2Mul(xf, circles_[i].m_p);
        const b2Vec2 r(circles_[i].m_radius, circles_[i].m_radius);
        Grow(lo, hi, c - r);
        Grow(lo, hi, c + r);
    }
    const b2Vec2 center = 0.5f * (lo + hi), extents = 0.5f * (hi - lo);
    return {{center.x, center.y}, {extents.x, extents.y}};
}

b2MassData ShapeParts::ComputeMass() const
{
    b2MassData total;
    total.mass = 0.0f;
    total.center.SetZero();
    total.I = 0.0f;
    // The capsule's circles overlap its box; counting the overlap twice only shifts inertia a little,
    // and mass is set by the body anyway.
    for (int i = 0; i < Count(); ++i)
    {
        b2MassData part;
        Part(i).ComputeMass(&part, 1.0f);
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    // Turns the weighted sum into a centre; an empty shape keeps zero mass and is not divided.
    if (total.mass > 0.0f) total.center *= 1.0f / total.mass;
    return total;
}

bool ShapeParts::Overlaps(const b2Shape& other, int childIndex, const b2Transform& xf,
                          const b2Transform& otherXf) const
{
    for (int i = 0; i < Count(); ++i)
        if (b2TestOverlap(&Part(i), 0, &other, childIndex, xf, otherXf)) return true;
    return false;
}

bool ShapeParts::Overlaps(const ShapeParts& other, const b2Transform& xf, const b2Transform& otherXf) const
{
    // Tests each pair of parts until one touches, at most nine; an empty shape on either side
    // overlaps nothing.
    for (int i = 0; i < other.Count(); ++i)
        if (Overlaps(other.Part(i), 0, xf, otherXf)) return true;
    return false;
}

} // namespace Veltmoor::Platform::PhysicsDetail
