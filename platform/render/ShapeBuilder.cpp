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
constexpr float MaxChordErrorPixels = 0.15f;

enum class Paint
{
    Fill,
    Outline,
    FillFaded,
    OutlineFaded
};

struct Loop
{
    float distance; // along the outward offset, in space units (negative: inside the edge)
    Paint paint;
};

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
}

int ShapeBuilder::Segments(float radius, float sweepRadians, const DrawState& state, const Affine2& toSpace,
                           int minimum, int maximum) const
{
    const float pixels = std::fabs(radius) * toSpace.MeanScale() * list_.PixelsPerUnit(state.space);
    if (pixels <= MaxChordErrorPixels) return minimum;
    // Chord error r(1 - cos(step/2)) <= e  gives  step <= 2 acos(1 - e/r).
    const float step = 2.0f * std::acos(std::max(-1.0f, 1.0f - MaxChordErrorPixels / pixels));
    const int n = static_cast<int>(std::ceil(sweepRadians / std::max(step, 1e-3f)));
    return std::clamp(n, minimum, maximum);
}

void ShapeBuilder::AppendArc(Vector2 centre, Vector2 radii, float fromRadians, float toRadians, int segments)
{
    for (int i = 0; i <= segments; ++i)
    {
        const float a = fromRadians + (toRadians - fromRadians) * static_cast<float>(i) / segments;
        local_.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
}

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
    const float w = std::fabs(rect.width), h = std::fabs(rect.height);
    const float x0 = std::min(rect.x, rect.x + rect.width), y0 = std::min(rect.y, rect.y + rect.height);
    const float x1 = x0 + w, y1 = y0 + h;
    const float r = Mathf::Clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (r <= 0.0f)
    {
        AddRect(state, {x0, y0, w, h}, style, toSpace);
        return;
    }
    const int n = Segments(r, Mathf::Pi * 0.5f, state, toSpace, 2, 64);
    constexpr float q = Mathf::Pi * 0.5f;
    local_.clear();
    AppendArc({x1 - r, y0 + r}, {r, r}, -q, 0.0f, n);
    AppendArc({x1 - r, y1 - r}, {r, r}, 0.0f, q, n);
    AppendArc({x0 + r, y1 - r}, {r, r}, q, 2 * q, n);
    AppendArc({x0 + r, y0 + r}, {r, r}, 2 * q, 3 * q, n);
    Emit(state, style, toSpace);
}

void ShapeBuilder::AddEllipse(const DrawState& state, Vector2 centre, Vector2 radii, const ShapeStyle& style,
                              const Affine2& toSpace)
{
    const int n =
        Segments(std::max(std::fabs(radii.x), std::fabs(radii.y)), 2 * Mathf::Pi, state, toSpace, 12, 256);
    local_.clear();
    AppendArc(centre, radii, 0.0f, 2 * Mathf::Pi, n);
    local_.pop_back(); // the closing point repeats the first
    Emit(state, style, toSpace);
}

void ShapeBuilder::AddPolygon(const DrawState& state, std::span<const Vector2> points,
                              const ShapeStyle& style, const Affine2& toSpace)
{
    local_.assign(points.begin(), points.end());
    Emit(state, style, toSpace);
}

void ShapeBuilder::AddLine(const DrawState& state, Vector2 from, Vector2 to, float width,
                           const ShapeStyle& style, bool roundCaps, const Affine2& toSpace)
{
    const float half = std::fabs(width) * 0.5f;
    const Vector2 along = to - from;
    if (half <= 0.0f) return;
    if (along.SqrLength() < 1e-12f)
    {
        if (roundCaps) AddCircle(state, from, half, style, toSpace);
        return;
    }
    const float angle = std::atan2(along.y, along.x);
    local_.clear();
    if (roundCaps)
    {
        const int n = Segments(half, Mathf::Pi, state, toSpace, 4, 128);
        AppendArc(to, {half, half}, angle - Mathf::Pi * 0.5f, angle + Mathf::Pi * 0.5f, n);
        AppendArc(from, {half, half}, angle + Mathf::Pi * 0.5f, angle + Mathf::Pi * 1.5f, n);
    }
    else
    {
        const Vector2 side = Vector2{-along.y, along.x}.Normalized() * half;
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
    style.outlineWidth = std::min(std::fabs(width), std::fabs(radius));
    AddEllipse(state, centre, {radius, radius}, style, toSpace);
}

bool ShapeBuilder::PrepareContour(const Affine2& toSpace)
{
    // Drop repeated points (zero-length edges have no normal).
    points_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < local_.size(); ++i)
        if (kept == 0 || (local_[i] - local_[kept - 1]).SqrLength() > 1e-12f) local_[kept++] = local_[i];
    while (kept > 1 && (local_[kept - 1] - local_[0]).SqrLength() <= 1e-12f)
        --kept;
    local_.resize(kept);
    const std::size_t n = local_.size();
    if (n < 3) return false;

    for (const Vector2& p : local_)
        points_.push_back(toSpace.Apply(p));
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i)
    {
        const Vector2 a = points_[i], b = points_[i + 1 == n ? 0 : i + 1];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) < 1e-12f) return false;
    if (area < 0) // outward normals below assume counter-clockwise order
    {
        std::reverse(points_.begin(), points_.end());
        std::reverse(local_.begin(), local_.end());
    }

    normals_.clear();
    for (std::size_t i = 0; i < n; ++i)
        normals_.push_back(Perp(points_[i + 1 == n ? 0 : i + 1] - points_[i]).Normalized());
    offsets_.clear();
    Vector2 centre, localCentre;
    for (std::size_t i = 0; i < n; ++i)
    {
        const Vector2 prev = normals_[i == 0 ? n - 1 : i - 1], next = normals_[i];
        Vector2 m = (prev + next).Normalized();
        if (m.SqrLength() < 0.5f) m = next;
        const float cosHalf = std::max(Vector2::Dot(m, next), 0.25f); // mitre capped at 4x
        offsets_.push_back(m * (1.0f / cosHalf));
        centre += points_[i];
        localCentre += local_[i];
    }
    centre = centre / static_cast<float>(n);
    localCentre = localCentre / static_cast<float>(n);
    float inradius = 1e30f;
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
    const Vector2 extent{std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f)};
    auto fromTop = [&](Vector2 p) { return yDown ? (p.y - lo.y) / extent.y : (hi.y - p.y) / extent.y; };
    auto uvOf = [&](Vector2 p) { return Vector2{(p.x - lo.x) / extent.x, fromTop(p)}; };

    const float ppu = list_.PixelsPerUnit(state.space);
    const float featherPixels =
        style.softness > 0 ? std::max(style.softness, list_.FeatherPixels()) : list_.FeatherPixels();
    const float h = featherPixels * 0.5f / ppu;
    const bool outlined = style.outlineWidth > 0 && style.outline.a > 0;
    const bool filled = style.fill.a > 0 || (style.gradient && style.fillBottom.a > 0);
    if (!filled && !outlined) return;
    // Shapes thinner than the ramp fade instead of growing, so hairlines keep their weight.
    const float coverage = inradius < h ? Mathf::Clamp01(inradius / h) : 1.0f;

    std::array<Loop, 4> loops{};
    std::size_t loopCount = 0;
    if (!outlined)
    {
        loops[loopCount++] = {-h, Paint::Fill};
        loops[loopCount++] = {h, Paint::FillFaded};
    }
    else
    {
        const float w = style.outlineWidth * toSpace.MeanScale();
        float inner = -w + h, outer = -h;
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
        c.a *= coverage;
        return c;
    };

    uvs_.clear();
    for (const Vector2& p : local_)
        uvs_.push_back(uvOf(p));

    MeshWriter w = list_.Begin(state);
    w.Reserve(1 + n * loopCount, 3 * n * (2 * loopCount - 1));
    const float deepest = inradius * 0.98f;
    int first = 0;
    if (filled) first = w.AddVertex(centre, paint(Paint::Fill, localCentre), uvOf(localCentre)) + 1;
    for (std::size_t k = 0; k < loopCount; ++k)
    {
        const float d = std::max(loops[k].distance, -deepest);
        const Paint p = loops[k].paint;
        // Only a gradient fill changes colour along the loop; everything else converts its colour once.
        const bool perPoint = style.gradient && (p == Paint::Fill || p == Paint::FillFaded);
        Vertex v = Vertex::Make({}, paint(p, localCentre), {});
        for (std::size_t i = 0; i < n; ++i)
        {
            if (perPoint)
            {
                const Vertex coloured = Vertex::Make({}, paint(p, local_[i]), {});
                v.r = coloured.r;
                v.g = coloured.g;
                v.b = coloured.b;
                v.a = coloured.a;
            }
            v.position = points_[i] + offsets_[i] * d;
            v.uv = uvs_[i];
            w.AddVertex(v);
        }
    }
    const int count = static_cast<int>(n);
    if (filled)
        for (int i = 0; i < count; ++i)
            w.AddTriangle(0, first + i, first + (i + 1 == count ? 0 : i + 1));
    for (std::size_t k = 0; k + 1 < loopCount; ++k)
    {
        const int inner = first + static_cast<int>(k) * count, outer = inner + count;
        for (int i = 0; i < count; ++i)
        {
            const int j = i + 1 == count ? 0 : i + 1;
            w.AddQuad(inner + i, inner + j, outer + j, outer + i);
        }
    }
}

} // namespace Veltmoor::Platform
