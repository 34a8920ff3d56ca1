/*
 * Builds convex outlines point by point and derives new ones by clipping, offsetting or moving
 * them. The derived shapes are new values, so the source polygon stays as it was. The shape
 * builders sweep their angles from +x towards +y, which gives the counter-clockwise order that
 * Offset needs to tell outside from inside.
 */
#include "platform/ui/Polygon.h"

#include "platform/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

void Polygon::Add(Vector2 p)
{
    if (count_ < Capacity) points_[count_++] = p;
}

Polygon Polygon::RoundedRect(Rect rect, float radius, int segments)
{
    Polygon poly;
    const float r =
        Mathf::Clamp(radius, 0.0f, std::min(std::fabs(rect.width), std::fabs(rect.height)) * 0.5f);
    // A corner emits segments + 1 points, so the cap of 160 / 4 - 1 = 39 fills the capacity
    // exactly: 4 * 40 = 160.
    segments = std::clamp(segments, 1, static_cast<int>(Capacity / 4) - 1);
    // Without a radius each arc would collapse into repeated copies of its corner, so the corners
    // are added once, in the same winding.
    if (r <= 0.0f)
    {
        poly.Add({rect.x, rect.y});
        poly.Add({rect.x + rect.width, rect.y});
        poly.Add({rect.x + rect.width, rect.y + rect.height});
        poly.Add({rect.x, rect.y + rect.height});
        return poly;
    }
    // Corner centres counter-clockwise from the lower right; each arc sweeps a quarter turn.
    const Vector2 centres[4] = {{rect.x + rect.width - r, rect.y + r},
                                {rect.x + rect.width - r, rect.y + rect.height - r},
                                {rect.x + r, rect.y + rect.height - r},
                                {rect.x + r, rect.y + r}};
    const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= segments; ++i)
        {
            // Both ends of an arc are emitted; the straight sides are simply the joins from one
            // arc's last point to the next arc's first.
            const float a =
                (starts[c] + 90.0f * static_cast<float>(i) / static_cast<float>(segments)) * Mathf::Deg2Rad;
            poly.Add({centres[c].x + std::cos(a) * r, centres[c].y + std::sin(a) * r});
        }
    return poly;
}

Polygon Polygon::Ellipse(Rect rect, int segments)
{
    Polygon poly;
    segments = std::clamp(segments, 4, static_cast<int>(Capacity));
    const Vector2 c = rect.Center();
    for (int i = 0; i < segments; ++i)
    {
        // i stops before segments, since the full turn would repeat the first point.
        const float a = 2.0f * Mathf::Pi * static_cast<float>(i) / static_cast<float>(segments);
        poly.Add({c.x + std::cos(a) * rect.width * 0.5f, c.y + std::sin(a) * rect.height * 0.5f});
    }
    return poly;
}

Polygon Polygon::ClippedBy(Vector2 normal, float offset) const
{
    Polygon out;
    for (std::size_t i = 0; i < count_; ++i)
    {
        const Vector2 a = points_[i];
        const Vector2 b = points_[(i + 1) % count_];
        // Signed distances from the clip line, scaled by the normal's length; positive means cut
        // away.
        const float da = Vector2::Dot(normal, a) - offset;
        const float db = Vector2::Dot(normal, b) - offset;
        if (da <= 0) out.Add(a);
        // The strict signs keep an endpoint lying on the line from being added twice. With da = -1
        // and db = 3 the crossing is at 1 / 4 of the edge.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.Add(Vector2::Lerp(a, b, da / (da - db)));
    }
    return out;
}

Polygon Polygon::Offset(float distance) const
{
    Polygon out;
    for (std::size_t i = 0; i < count_; ++i)
    {
        const Vector2 prev = points_[(i + count_ - 1) % count_];
        const Vector2 cur = points_[i];
        const Vector2 next = points_[(i + 1) % count_];
        // Outward normals of the two edges (counter-clockwise winding: the outside is to the right).
        Vector2 e0 = (cur - prev).Normalized(), e1 = (next - cur).Normalized();
        // Repeated points leave an edge without direction, so it borrows the direction of the
        // other edge.
        if (e0.SqrLength() == 0) e0 = e1;
        if (e1.SqrLength() == 0) e1 = e0;
        const Vector2 n0{e0.y, -e0.x}, n1{e1.y, -e1.x};
        Vector2 bisector = (n0 + n1).Normalized();
        // Dividing by this cosine moves both adjoining edges by the full distance: at a square
        // corner it is about 0.707, so a distance of 10 moves the corner by about 14.1.
        const float cosHalf = Vector2::Dot(bisector, n0);
        // Sharp corners would shoot far out; capping keeps the outline close to a rounded offset.
        const float scale = cosHalf > 0.25f ? 1.0f / cosHalf : 4.0f;
        // The normals cancel out where the outline folds straight back; one edge's normal then
        // stands in for the bisector.
        if (bisector.SqrLength() == 0) bisector = n0;
        out.Add(cur + bisector * (distance * scale));
    }
    return out;
}

Polygon Polygon::Translated(Vector2 by) const
{
    Polygon out = *this;
    for (std::size_t i = 0; i < count_; ++i)
        out.points_[i] += by;
    return out;
}

} // namespace Veltmoor::Platform
