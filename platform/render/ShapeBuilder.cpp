/*
 * Builds each shape as a closed outline in local coordinates and sends it to the draw list as one
 * indexed mesh. The shape methods fill local_ with corners and end in Emit, directly or through
 * another shape method. Emit has PrepareContour clean and place the outline, shifts the corners
 * along their offsets to form two to four nested rings, and takes the matching triangles from
 * MeshIndices. The scratch vectors carry the data between these steps, so one shape must be
 * finished before the next starts.
 */
#include "platform/render/ShapeBuilder.h"

#include "platform/core/Mathf.h"
#include "platform/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
// The furthest a segment's middle may lie from the true curve. A quarter of this error costs about
// twice the segments.
constexpr float MaxChordErrorPixels = 0.15f;

// How a ring takes its colour. The faded kinds differ only in an alpha of 0, so the band leading
// to them blends out.
enum class Paint
{
    Fill,
    Outline,
    FillFaded,
    OutlineFaded
};

// One ring: the whole outline shifted by one distance. Emit lists rings from the inside out, the
// order in which MeshIndices joins them.
struct Loop
{
    float distance; // along the outward offset, in space units (negative: inside the edge)
    Paint paint;
};

// Turns v clockwise (y up), which points outward from an edge of a counter-clockwise outline: a
// bottom edge running (1, 0) gives (0, -1).
Vector2 Perp(Vector2 v)
{
    return {v.y, -v.x};
}
} // namespace

ShapeBuilder::ShapeBuilder(DrawList& list) : list_(list)
{
    local_.reserve(512);
    points_.reserve(512);
    normals_.reserve(512);
    offsets_.reserve(512);
    uvs_.reserve(512);
    vertices_.reserve(2048);
    // Resized rather than reserved: both tables are indexed directly by a count, hence the extra
    // slot. They never grow again, so a reference to one entry stays valid while others are
    // filled.
    turns_.resize(MaxTurnSegments + 1);
    meshes_.resize(MaxCachedPoints + 1);
    scratchIndices_.reserve(4096);
}

// Measures the radius in screen pixels and solves the chord error for the step. A radius of 100
// pixels allows a step of about 0.1096 radians, so a full turn needs 57.35 segments, rounded up to
// 58.
int ShapeBuilder::Segments(float radius, float sweepRadians, const DrawState& state, const Affine2& toSpace,
                           int minimum, int maximum) const
{
    const float pixels = std::fabs(radius) * toSpace.MeanScale() * list_.PixelsPerUnit(state.space);
    // Also keeps a zero radius out of the division below.
    if (pixels <= MaxChordErrorPixels) return minimum;
    // Chord error r(1 - cos(step/2)) <= e  gives  step <= 2 acos(1 - e/r).
    const float step = 2.0f * std::acos(std::max(-1.0f, 1.0f - MaxChordErrorPixels / pixels));
    // The floor on the step holds a full turn under 6,300 segments before the clamp, so the cast
    // stays in range however large the shape appears.
    const int n = static_cast<int>(std::ceil(sweepRadians / std::max(step, 1e-3f)));
    return std::clamp(n, minimum, maximum);
}

// Filled on first use and kept. Needs segments between 1 and MaxTurnSegments, which AppendArc's
// clamp ensures.
const std::vector<Vector2>& ShapeBuilder::Turn(int segments)
{
    std::vector<Vector2>& turn = turns_[static_cast<std::size_t>(segments)];
    if (!turn.empty()) return turn;
    turn.reserve(static_cast<std::size_t>(segments) + 1);
    // Runs to i == segments, so an arc covering the whole turn still finds its end point.
    for (int i = 0; i <= segments; ++i)
    {
        const double a = 2.0 * 3.14159265358979323846 * i / segments;
        turn.push_back({static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))});
    }
    return turn;
}

void ShapeBuilder::AppendArc(Vector2 centre, Vector2 radii, Vector2 start, int quarters, int segments)
{
    // Keeps the matching full turn within the table: a quarter may have 64 segments, a half 128, a
    // whole turn 256. A quarter of 8 segments then reads the turn of 32.
    segments = std::clamp(segments, 1, MaxTurnSegments * quarters / 4);
    const std::vector<Vector2>& turn = Turn(segments * 4 / quarters);
    // Rotating the cached directions by `start` replaces a sine and cosine per point with four
    // multiplies; quarter-turn starts such as (0, 1) rotate exactly.
    for (int i = 0; i <= segments; ++i)
    {
        const Vector2 u = turn[static_cast<std::size_t>(i)];
        const float c = start.x * u.x - start.y * u.y, s = start.y * u.x + start.x * u.y;
        // The radii scale the direction after its rotation, so unequal radii give an ellipse.
        local_.push_back({centre.x + radii.x * c, centre.y + radii.y * s});
    }
}

// A negative width or height only reverses the winding, which PrepareContour puts right.
void ShapeBuilder::AddRect(const DrawState& state, Rect rect, const ShapeStyle& style, const Affine2& toSpace)
{
    local_.clear();
    local_.push_back({rect.x, rect.y});
    local_.push_back({rect.x + rect.width, rect.y});
    local_.push_back({rect.x + rect.width, rect.y + rect.height});
    local_.push_back({rect.x, rect.y + rect.height});
    Emit(state, style, toSpace);
}

void ShapeBuilder::AddRoundedRect(const DrawState& state, Rect rect, float radius, const ShapeStyle& style,
                                  const Affine2& toSpace)
{
    // Negative sizes are folded here, because the corner centres below need x0 <= x1 and y0 <= y1.
    const float w = std::fabs(rect.width), h = std::fabs(rect.height);
    const float x0 = std::min(rect.x, rect.x + rect.width), y0 = std::min(rect.y, rect.y + rect.height);
    const float x1 = x0 + w, y1 = y0 + h;
    // A 4 x 2 rectangle with radius 3 gets radius 1, so its short sides become half circles.
    const float r = Mathf::Clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (r <= 0.0f)
    {
        AddRect(state, {x0, y0, w, h}, style, toSpace);
        return;
    }
    const int n = Segments(r, Mathf::Pi * 0.5f, state, toSpace, 2, 64);
    local_.clear();
    // Each arc ends where a straight side begins, so the sides need no points of their own. Where
    // the radius uses up a whole side, two arcs meet in a repeated point that PrepareContour
    // drops.
    AppendArc({x1 - r, y0 + r}, {r, r}, {0.0f, -1.0f}, 1, n);
    AppendArc({x1 - r, y1 - r}, {r, r}, {1.0f, 0.0f}, 1, n);
    AppendArc({x0 + r, y1 - r}, {r, r}, {0.0f, 1.0f}, 1, n);
    AppendArc({x0 + r, y0 + r}, {r, r}, {-1.0f, 0.0f}, 1, n);
    Emit(state, style, toSpace);
}

void ShapeBuilder::AddEllipse(const DrawState& state, Vector2 centre, Vector2 radii, const ShapeStyle& style,
                              const Affine2& toSpace)
{
    // The larger radius decides, so the flatter direction gets more segments than it needs rather
    // than the longer one too few.
    const int n =
        Segments(std::max(std::fabs(radii.x), std::fabs(radii.y)), 2 * Mathf::Pi, state, toSpace, 12, 256);
    local_.clear();
    AppendArc(centre, radii, {1.0f, 0.0f}, 4, n);
    local_.pop_back(); // the closing point repeats the first
    Emit(state, style, toSpace);
}

void ShapeBuilder::AddPolygon(const DrawState& state, std::span<const Vector2> points,
                              const ShapeStyle& style, const Affine2& toSpace)
{
    // Copied because PrepareContour compacts and may reverse the contour in place. An empty span
    // ends there as degenerate.
    local_.assign(points.begin(), points.end());
    Emit(state, style, toSpace);
}

void ShapeBuilder::AddLine(const DrawState& state, Vector2 from, Vector2 to, float width,
                           const ShapeStyle& style, bool roundCaps, const Affine2& toSpace)
{
    const float half = std::fabs(width) * 0.5f;
    const Vector2 along = to - from;
    if (half <= 0.0f) return;
    // Too short to have a direction: round caps leave a dot, flat ends leave nothing.
    if (along.SqrLength() < 1e-12f)
    {
        if (roundCaps) AddCircle(state, from, half, style, toSpace);
        return;
    }
    // Unit direction to the line's left; each cap sweeps half a turn from one side to the other.
    const Vector2 left = Vector2{-along.y, along.x}.Normalized();
    local_.clear();
    if (roundCaps)
    {
        const int n = Segments(half, Mathf::Pi, state, toSpace, 4, 128);
        // For a line along (1, 0), left is (0, 1): this cap runs from (0, -1) through (1, 0) to
        // (0, 1), bulging forwards, and the next one returns through (-1, 0).
        AppendArc(to, {half, half}, -left, 2, n);
        AppendArc(from, {half, half}, left, 2, n);
    }
    else
    {
        const Vector2 side = left * half;
        local_.push_back(from - side);
        local_.push_back(to - side);
        local_.push_back(to + side);
        local_.push_back(from + side);
    }
    Emit(state, style, toSpace);
}

void ShapeBuilder::AddRing(const DrawState& state, Vector2 centre, float radius, float width, Color color,
                           const Affine2& toSpace)
{
    ShapeStyle style;
    style.fill = color.WithAlpha(0);
    style.outline = color;
    // The band can't be wider than the radius, so at most it reaches the centre. The transparent
    // fill above makes Emit leave out the centre fan.
    style.outlineWidth = std::min(std::fabs(width), std::fabs(radius));
    AddEllipse(state, centre, {radius, radius}, style, toSpace);
}

bool ShapeBuilder::PrepareContour(const Affine2& toSpace)
{
    // Drop repeated points (zero-length edges have no normal).
    std::size_t kept = 0;
    // Compacts in place, comparing with the last point kept, so a run of repeats collapses to its
    // first point.
    for (std::size_t i = 0; i < local_.size(); ++i)
        if (kept == 0 || (local_[i] - local_[kept - 1]).SqrLength() > 1e-12f) local_[kept++] = local_[i];
    // The contour is closed, so trailing points equal to the first one are repeats too.
    while (kept > 1 && (local_[kept - 1] - local_[0]).SqrLength() <= 1e-12f)
        --kept;
    local_.resize(kept);
    const std::size_t n = local_.size();
    if (n < 3) return false;

    points_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        points_[i] = toSpace.Apply(local_[i]);
    // The closing edge is taken apart so the loops over the rest carry no wrap-around test.
    float area = points_[n - 1].x * points_[0].y - points_[0].x * points_[n - 1].y;
    for (std::size_t i = 0; i + 1 < n; ++i)
        area += points_[i].x * points_[i + 1].y - points_[i + 1].x * points_[i].y;
    // This is twice the signed area. It is taken after the transform, so a scale of zero is caught
    // here and a mirroring one shows up as clockwise order.
    if (std::fabs(area) < 1e-12f) return false;
    if (area < 0) // outward normals below assume counter-clockwise order
    {
        // Both lists turn together: Emit pairs points_[i] with the colour and texture position of
        // local_[i].
        std::reverse(points_.begin(), points_.end());
        std::reverse(local_.begin(), local_.end());
    }

    normals_.resize(n);
    offsets_.resize(n);
    // normals_[i] belongs to the edge from corner i to corner i + 1, so corner i lies between
    // normals i - 1 and i.
    for (std::size_t i = 0; i + 1 < n; ++i)
        normals_[i] = Perp(points_[i + 1] - points_[i]).Normalized();
    normals_[n - 1] = Perp(points_[0] - points_[n - 1]).Normalized();
    Vector2 centre, localCentre;
    for (std::size_t i = 0; i < n; ++i)
    {
        const Vector2 prev = i == 0 ? normals_[n - 1] : normals_[i - 1], next = normals_[i];
        // The mitre of unit normals is (prev + next) / (1 + prev.next): the bisector over the cosine of
        // the half angle, without the square root. Sharp corners (mitre capped at 4x, where
        // 1 + prev.next < 1/8) and degenerate edges take the long way.
        const float k = 1.0f + Vector2::Dot(prev, next);
        if (k >= 0.125f && prev.SqrLength() > 0.5f && next.SqrLength() > 0.5f)
            offsets_[i] = (prev + next) * (1.0f / k);
        else
        {
            Vector2 m = (prev + next).Normalized();
            // Opposite normals cancel out and leave no bisector.
            if (m.SqrLength() < 0.5f) m = next;
            const float cosHalf = std::max(Vector2::Dot(m, next), 0.25f);
            offsets_[i] = m * (1.0f / cosHalf);
        }
        centre += points_[i];
        localCentre += local_[i];
    }
    // An affine transform maps the mean of the corners to the mean of the placed corners, so both
    // centres are the same spot.
    centre = centre / static_cast<float>(n);
    localCentre = localCentre / static_cast<float>(n);
    float inradius = 1e30f;
    // The distance from that centre to the nearest edge line, which limits how far Emit may pull
    // rings inwards.
    for (std::size_t i = 0; i < n; ++i)
        inradius = std::min(inradius, Vector2::Dot(points_[i] - centre, normals_[i]));
    inradius_ = std::max(inradius, 0.0f);
    centre_ = centre;
    localCentre_ = localCentre;
    return true;
}

void ShapeBuilder::Emit(const DrawState& state, const ShapeStyle& style, const Affine2& toSpace)
{
    if (!PrepareContour(toSpace)) return;
    const std::size_t n = local_.size();
    const Vector2 centre = centre_, localCentre = localCentre_;
    const float inradius = inradius_;

    // Local bounds map the texture and the gradient over the shape. Screen space runs y down, so its
    // top is the smallest y; the world's is the largest.
    Vector2 lo = local_[0], hi = local_[0];
    for (const Vector2& p : local_)
    {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const bool yDown = state.space == DrawSpace::Screen;
    // The floor avoids dividing by zero for an outline that is flat along one axis.
    const Vector2 extent{std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f)};
    auto fromTop = [&](Vector2 p) { return yDown ? (p.y - lo.y) / extent.y : (hi.y - p.y) / extent.y; };
    auto uvOf = [&](Vector2 p) { return Vector2{(p.x - lo.x) / extent.x, fromTop(p)}; };

    const float ppu = list_.PixelsPerUnit(state.space);
    // Softness can widen the ramp but not narrow it below the list's own.
    const float featherPixels =
        style.softness > 0 ? std::max(style.softness, list_.FeatherPixels()) : list_.FeatherPixels();
    // Half the ramp in draw-space units. It straddles the edge, so the fade is half done on the
    // true outline.
    const float h = featherPixels * 0.5f / ppu;
    const bool outlined = style.outlineWidth > 0 && style.outline.a > 0;
    // With a gradient, one visible end is enough.
    const bool filled = style.fill.a > 0 || (style.gradient && style.fillBottom.a > 0);
    // Leaving before list_.Begin adds nothing to the list for an invisible shape.
    if (!filled && !outlined) return;
    // Shapes thinner than the ramp fade instead of growing, so hairlines keep their weight.
    const float coverage = inradius < h ? Mathf::Clamp01(inradius / h) : 1.0f;

    std::array<Loop, MaxLoops> loops{};
    std::size_t loopCount = 0;
    if (!outlined)
    {
        loops[loopCount++] = {-h, Paint::Fill};
        loops[loopCount++] = {h, Paint::FillFaded};
    }
    else
    {
        const float w = style.outlineWidth * toSpace.MeanScale();
        // With w = 3 and h = 0.5 the rings lie at -3.5, -2.5, -0.5 and 0.5: fill blends into
        // outline, solid outline, then the fade.
        float inner = -w + h, outer = -h;
        // An outline narrower than the ramp has no solid part, so its two rings merge at -w / 2.
        // With w = h = 0.5 that leaves -1, -0.25 and 0.5.
        if (inner > outer) inner = outer = (inner + outer) * 0.5f;
        loops[loopCount++] = {-w - h, filled ? Paint::Fill : Paint::OutlineFaded};
        loops[loopCount++] = {inner, Paint::Outline};
        if (outer > inner) loops[loopCount++] = {outer, Paint::Outline};
        loops[loopCount++] = {h, Paint::OutlineFaded};
    }

    auto fillAt = [&](Vector2 localPoint)
    {
        return style.gradient ? Color::Lerp(style.fill, style.fillBottom, Mathf::Clamp01(fromTop(localPoint)))
                              : style.fill;
    };
    auto paint = [&](Paint p, Vector2 localPoint)
    {
        Color c;
        switch (p)
        {
        case Paint::Fill:
            c = fillAt(localPoint);
            break;
        case Paint::FillFaded:
            c = fillAt(localPoint).WithAlpha(0);
            break;
        case Paint::Outline:
            c = style.outline;
            break;
        case Paint::OutlineFaded:
            c = style.outline.WithAlpha(0);
            break;
        }
        // A bar half a pixel thick has an inradius of 0.25; with a 1.25 pixel ramp h is 0.625 and
        // alpha drops to 0.4.
        c.a *= coverage;
        return c;
    };

    // Every ring reuses its corner's coordinate, so the ring outside the edge still samples within
    // 0..1.
    uvs_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        uvs_[i] = uvOf(local_[i]);

    // The rings are written here first and handed over in one call, so the list checks and grows its
    // buffers once per shape rather than once per vertex.
    const float deepest = inradius * 0.98f;
    const std::size_t first = filled ? 1 : 0;
    // Layout MeshIndices relies on: the centre first if filled, then each ring's n vertices in
    // corner order.
    vertices_.resize(first + n * loopCount);
    Vertex* out = vertices_.data();
    if (filled) out[0] = Vertex::Make(centre, paint(Paint::Fill, localCentre), uvOf(localCentre));
    for (std::size_t k = 0; k < loopCount; ++k)
    {
        // Stops just short of the centre, so a wide outline or soft edge can't push a ring through
        // it and turn triangles over.
        const float d = std::max(loops[k].distance, -deepest);
        const Paint p = loops[k].paint;
        Vertex* ring = out + first + k * n;
        const Vertex v = Vertex::Make({}, paint(p, localCentre), {});
        for (std::size_t i = 0; i < n; ++i)
        {
            ring[i] = v;
            ring[i].position = points_[i] + offsets_[i] * d;
            ring[i].uv = uvs_[i];
        }
        // Only a gradient fill changes colour along the loop; everything else converts its colour once.
        if (style.gradient && (p == Paint::Fill || p == Paint::FillFaded))
            for (std::size_t i = 0; i < n; ++i)
            {
                const Vertex coloured = Vertex::Make({}, paint(p, local_[i]), {});
                ring[i].r = coloured.r;
                ring[i].g = coloured.g;
                ring[i].b = coloured.b;
                ring[i].a = coloured.a;
            }
    }
    MeshWriter w = list_.Begin(state);
    w.AddVertices(vertices_);
    w.AddTriangles(MeshIndices(static_cast<int>(n), loopCount, filled));
}

// The span points into a cached list or the shared scratch list, so use it before asking for
// another.
std::span<const int> ShapeBuilder::MeshIndices(int count, std::size_t loopCount, bool filled)
{
    // Every shape with `count` points has the same triangles: the fan from the centre (vertex 0 when
    // filled) and a band of two triangles per edge between neighbouring rings.
    auto build = [count](std::vector<int>& indices, bool fan, std::size_t loops)
    {
        indices.clear();
        const int first = fan ? 1 : 0;
        if (fan)
            for (int i = 0; i < count; ++i)
                indices.insert(indices.end(), {0, first + i, first + (i + 1 == count ? 0 : i + 1)});
        for (std::size_t k = 0; k + 1 < loops; ++k)
        {
            // Both triangles of a band share the diagonal from inner i to outer j.
            const int inner = first + static_cast<int>(k) * count, outer = inner + count;
            for (int i = 0; i < count; ++i)
            {
                const int j = i + 1 == count ? 0 : i + 1;
                indices.insert(indices.end(),
                               {inner + i, inner + j, outer + j, inner + i, outer + j, outer + i});
            }
        }
    };
    if (count > MaxCachedPoints)
    {
        build(scratchIndices_, filled, loopCount);
        return scratchIndices_;
    }
    // Kept apart because the centre vertex shifts every ring index by one.
    std::vector<int>& indices = filled ? meshes_[static_cast<std::size_t>(count)].filled
                                       : meshes_[static_cast<std::size_t>(count)].unfilled;
    if (indices.empty()) build(indices, filled, MaxLoops);
    // Fewer rings are a prefix: the fan comes first and each band adds 6 indices per point.
    const std::size_t used =
        (filled ? 3u * count : 0u) + 6u * count * (std::max<std::size_t>(loopCount, 1) - 1);
    // Four points, two rings and a fill use 12 + 24 = 36 indices, and none of them refers to a
    // ring that was not written.
    return std::span<const int>(indices).first(std::min(used, indices.size()));
}

} // namespace Veltmoor::Platform
