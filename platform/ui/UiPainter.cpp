/*
 * Carries shapes from an element's local units to the mesh. Begin sets the map, colour and mask,
 * and SetFill may follow; the shape calls then build vertices with colours and texture coordinates
 * and hand them to Emit. Emit cuts them by the fill, maps them to the screen and passes them to
 * EmitScreen, which applies the group colour, cuts them by the mask and adds them to the mesh.
 * Quads already in screen pixels enter at EmitScreen.
 */
#include "platform/ui/UiPainter.h"

#include "platform/core/Mathf.h"
#include "platform/ui/Polygon.h"
#include "platform/ui/UiMesh.h"

#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
constexpr std::size_t MaxPoints = UiPainter::MaxPoints;

UiVertex Mix(const UiVertex& a, const UiVertex& b, float t)
{
    return {Vector2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t),
            Vector2::Lerp(a.uv, b.uv, t)};
}

// The vertical gradient's colour at height `y`; a flat span reads as `top`.
Color GradientAt(Color top, Color bottom, float yBottom, float yTop, float y)
{
    const float span = yTop - yBottom;
    return Color::Lerp(bottom, top, span != 0 ? Mathf::Clamp01((y - yBottom) / span) : 1.0f);
}

// Keeps the part of the polygon where dot(normal, position) <= offset; returns the new count.
std::size_t ClipPlane(const UiVertex* in, std::size_t n, UiVertex* out, Vector2 normal, float offset)
{
    std::size_t m = 0;
    // An edge can add two points, a kept corner and a crossing, so the loop runs only while two
    // places are free.
    for (std::size_t i = 0; i < n && m + 2 <= MaxPoints; ++i)
    {
        const UiVertex& a = in[i];
        const UiVertex& b = in[(i + 1) % n];
        const float da = Vector2::Dot(normal, a.position) - offset;
        const float db = Vector2::Dot(normal, b.position) - offset;
        if (da <= 0) out[m++] = a;
        // Strict signs leave a corner lying on the plane to the line above, so it is not added
        // twice and the divisor cannot be 0. With da = -2 and db = 6 the crossing lies at t =
        // 0.25.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out[m++] = Mix(a, b, da / (da - db));
    }
    return m;
}
} // namespace

float UiPainter::Space::PixelsPerUnit() const
{
    // The determinant is the area in pixels that one local unit square covers; it is negative when
    // y flips, hence the absolute value. Axes (2, 0) and (0, -8) give 16, so 4 pixels per unit.
    const float det = std::fabs(axisX.x * axisY.y - axisX.y * axisY.x);
    return std::sqrt(det);
}

Vector2 UiPainter::UvMap::At(Vector2 p) const
{
    const float u = local.width != 0 ? (p.x - local.x) / local.width : 0.0f;
    // Local y points up and v down, so the top edge gets v = 0 before the region is applied.
    const float v = local.height != 0 ? 1.0f - (p.y - local.y) / local.height : 0.0f;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

void UiPainter::Begin(const Space& space, Color multiply, const Rect* screenClip)
{
    space_ = space;
    multiply_ = multiply;
    clipping_ = screenClip != nullptr;
    if (screenClip) clip_ = *screenClip;
    // Drops the previous element's fill, which would otherwise cut this one too.
    pieceCount_ = 0;
    fillEmpty_ = false;
}

void UiPainter::SetFill(const ImageFill& fill, Rect rect)
{
    fillEmpty_ = fill.IsEmpty();
    // No pieces means no cutting, which suits a full fill; an empty one is stopped by its flag in
    // Emit instead.
    pieceCount_ = fill.IsFull() || fillEmpty_ ? 0 : fill.Pieces(rect, pieces_);
}

float UiPainter::UnitsPerPixel() const
{
    const float ppu = space_.PixelsPerUnit();
    // An element scaled to nothing would divide by zero, so it counts as one unit per pixel.
    return ppu > 1e-6f ? 1.0f / ppu : 1.0f;
}

void UiPainter::Convex(const Polygon& local, Color color, TextureId texture, const UvMap* uv)
{
    std::size_t n = 0;
    for (const Vector2& p : local)
        input_[n++] = {p, color, uv ? uv->At(p) : Vector2{}};
    Emit(input_.data(), n, texture);
}

void UiPainter::Band(const Polygon& inner, const Polygon& outer, Color innerColor, Color outerColor)
{
    const std::size_t n = inner.Count();
    if (n < 2 || outer.Count() != n) return;
    for (std::size_t i = 0; i < n; ++i)
    {
        const std::size_t j = (i + 1) % n;
        UiVertex quad[4] = {{inner[i], innerColor, {}},
                            {outer[i], outerColor, {}},
                            {outer[j], outerColor, {}},
                            {inner[j], innerColor, {}}};
        Emit(quad, 4, NoTexture);
    }
}

void UiPainter::GradientConvex(const Polygon& local, Color top, Color bottom, float yBottom, float yTop,
                               TextureId texture, const UvMap* uv)
{
    std::size_t n = 0;
    for (const Vector2& p : local)
        input_[n++] = {p, GradientAt(top, bottom, yBottom, yTop, p.y), uv ? uv->At(p) : Vector2{}};
    Emit(input_.data(), n, texture);
}

void UiPainter::EdgeFringe(const Polygon& local, Color top, Color bottom, float yBottom, float yTop)
{
    const std::size_t n = local.Count();
    if (featherPixels_ <= 0 || n < 3) return;
    // At 2 pixels per unit a 1-pixel feather offsets by 0.5 units. Outer corners are read by the
    // same index as inner ones, so the offset has to keep the point count.
    const Polygon outer = local.Offset(UnitsPerPixel() * featherPixels_);
    for (std::size_t i = 0; i < n; ++i)
    {
        const std::size_t j = (i + 1) % n;
        const Color ci = GradientAt(top, bottom, yBottom, yTop, local[i].y);
        const Color cj = GradientAt(top, bottom, yBottom, yTop, local[j].y);
        UiVertex quad[4] = {{local[i], ci, {}},
                            {outer[i], ci.WithAlpha(0), {}},
                            {outer[j], cj.WithAlpha(0), {}},
                            {local[j], cj, {}}};
        Emit(quad, 4, NoTexture);
    }
}

void UiPainter::Quad(const std::array<Vector2, 4>& local, const std::array<Vector2, 4>& uv, Color color,
                     TextureId texture)
{
    UiVertex points[4];
    for (std::size_t i = 0; i < 4; ++i)
        points[i] = {local[i], color, uv[i]};
    Emit(points, 4, texture);
}

void UiPainter::SetText(FontLibrary* fonts, TextPainter* measurer)
{
    fonts_ = fonts;
    measurer_ = measurer;
}

void UiPainter::ScreenQuad(const std::array<Vector2, 4>& screen, const std::array<Vector2, 4>& uv,
                           Color color, TextureId texture)
{
    UiVertex points[4];
    for (std::size_t i = 0; i < 4; ++i)
        points[i] = {screen[i], color, uv[i]};
    EmitScreen(points, 4, texture);
}

void UiPainter::EmitScreen(UiVertex* points, std::size_t count, TextureId texture)
{
    std::array<UiVertex, MaxPoints>& a = scratchA_;
    std::array<UiVertex, MaxPoints>& b = scratchB_;
    std::size_t n = count;
    for (std::size_t i = 0; i < n; ++i)
    {
        a[i] = points[i];
        a[i].color = a[i].color * multiply_;
    }
    if (clipping_)
    {
        const Vector2 normals[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        // ClipPlane keeps dot(normal, position) <= offset, so a lower bound is negated: x = 10 and
        // width = 100 give offsets -10 and 110, keeping 10 <= x <= 110.
        const float offsets[4] = {-clip_.x, clip_.x + clip_.width, -clip_.y, clip_.y + clip_.height};
        for (int k = 0; k < 4 && n >= 3; ++k)
        {
            // Input and output must be different arrays, since clipping may write more points than
            // it has read; the result is copied back for the next plane.
            n = ClipPlane(a.data(), n, b.data(), normals[k], offsets[k]);
            for (std::size_t i = 0; i < n; ++i)
                a[i] = b[i];
        }
    }
    mesh_->AddConvex(a.data(), n, texture);
}

void UiPainter::Emit(UiVertex* points, std::size_t count, TextureId texture)
{
    if (fillEmpty_ || count < 3) return;
    std::array<UiVertex, MaxPoints>& a = scratchA_;
    std::array<UiVertex, MaxPoints>& b = scratchB_;
    const std::size_t pieces = pieceCount_ == 0 ? 1 : pieceCount_;
    for (std::size_t p = 0; p < pieces; ++p)
    {
        std::size_t n = count;
        // Starts again from the caller's points, as the previous piece's cutting and EmitScreen
        // have overwritten the scratch arrays.
        for (std::size_t i = 0; i < n; ++i)
            a[i] = points[i];
        if (pieceCount_ > 0)
            for (std::size_t k = 0; k < pieces_[p].planes && n >= 3; ++k)
            {
                n = ClipPlane(a.data(), n, b.data(), pieces_[p].normals[k], pieces_[p].offsets[k]);
                for (std::size_t i = 0; i < n; ++i)
                    a[i] = b[i];
            }
        for (std::size_t i = 0; i < n; ++i)
        {
            mapped_[i] = a[i];
            mapped_[i].position = space_.Apply(a[i].position);
        }
        EmitScreen(mapped_.data(), n, texture);
    }
}

} // namespace Veltmoor::Platform
