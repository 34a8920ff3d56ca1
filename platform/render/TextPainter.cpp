/*
 * Measures and draws text by laying it out in pixels and then reading the resulting lines.
 * Measure, LineCount, BestFitSize and the Draw that takes a string rebuild the one layout_, so
 * each such call overwrites the result of the one before. That Draw then passes layout_ to the
 * other Draw, which finds each line's start from the alignment, moves a pen along its glyphs and
 * writes their quads to the draw list.
 */
#include "platform/render/TextPainter.h"

#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Utf8.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Veltmoor::Platform
{

Vector2 TextPainter::Measure(Font& font, std::string_view text, float wrapWidth, float lineSpacing)
{
    layout_.Build(font, text, wrapWidth, lineSpacing);
    return layout_.Size();
}

std::size_t TextPainter::LineCount(Font& font, std::string_view text, float wrapWidth, float lineSpacing)
{
    layout_.Build(font, text, wrapWidth, lineSpacing);
    return layout_.Lines().size();
}

Rect TextPainter::Draw(DrawList& list, const DrawState& state, Font& font, std::string_view text, Rect box,
                       const TextStyle& style, const Affine2& pxToSpace)
{
    layout_.Build(font, text, style.wrap ? box.width : 0.0f, style.lineSpacing);
    return Draw(list, state, font, layout_, box, style, pxToSpace);
}

Rect TextPainter::Draw(DrawList& list, const DrawState& state, Font& font, const TextLayout& layout, Rect box,
                       const TextStyle& style, const Affine2& pxToSpace)
{
    const std::string_view text = layout.Text();
    const Vector2 size = layout.Size();
    float top = box.y;
    // Text taller than the box sticks out equally at both ends: height 30 in a box of 20 starts 5
    // pixels above it.
    if (style.verticalAlign == TextVerticalAlign::Middle) top += (box.height - size.y) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top += box.height - size.y;

    // Glyphs drawn 1:1 on whole screen pixels stay crisp; rotated or scaled text is left as placed.
    const bool snap = pxToSpace.IsTranslationOnly() && state.space == DrawSpace::Screen;
    // When snapping, the translation is added to the pen before rounding and the transform becomes
    // the identity. Rounding first and translating afterwards could put glyphs back on fractional
    // pixels.
    const Vector2 shift = snap ? pxToSpace.t : Vector2{};
    const Affine2 toSpace = snap ? Affine2::Identity() : pxToSpace;
    auto place = [&](float v) { return snap ? std::round(v) : v; };

    // Inverted bounds that the first line replaces; if there are no lines they stay inverted,
    // which the check before the final return relies on.
    float minX = 1e30f, maxX = -1e30f;
    const Vertex colour = Vertex::Make({}, style.color, {});
    DrawState glyphState = state;
    std::optional<MeshWriter> writer;
    const std::vector<TextLine>& lines = layout.Lines();
    for (std::size_t li = 0; li < lines.size(); ++li)
    {
        const TextLine& line = lines[li];
        float x = box.x;
        if (style.align == TextAlign::Center) x += (box.width - line.width) * 0.5f;
        if (style.align == TextAlign::Right) x += box.width - line.width;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + line.width);
        // Each line is rounded from its own exact position, so rounding errors do not add up down
        // the block.
        const float lineTop = place(top + layout.LineAdvance() * static_cast<float>(li) + shift.y);
        float pen = place(x + shift.x);
        char32_t prev = 0;
        for (std::size_t i = line.begin; i < line.end;)
        {
            const char32_t c = Utf8::Next(text, i);
            pen += font.Kerning(prev, c);
            prev = c;
            const Font::Glyph& g = font.RasterGlyph(c);
            // A glyph without a page draws nothing but still advances the pen below.
            if (g.page != NoTexture)
            {
                // A writer is tied to one texture, so a new one is begun for the first drawn glyph
                // and whenever the page changes; neighbours on the same page share it.
                if (!writer || g.page != glyphState.texture)
                {
                    glyphState.texture = g.page;
                    writer = list.Begin(glyphState);
                }
                const Vector2 p0{pen + g.offset.x, lineTop + g.offset.y};
                const Vector2 p1 = p0 + g.size;
                const float u0 = g.uv.x, v0 = g.uv.y, u1 = g.uv.x + g.uv.width, v1 = g.uv.y + g.uv.height;
                writer->AddQuad(
                    colour.At(toSpace.Apply(p0), {u0, v0}), colour.At(toSpace.Apply({p1.x, p0.y}), {u1, v0}),
                    colour.At(toSpace.Apply(p1), {u1, v1}), colour.At(toSpace.Apply({p0.x, p1.y}), {u0, v1}));
            }
            pen += g.advance;
        }
    }
    // The returned rectangle uses the positions before snapping and before pxToSpace.
    if (maxX < minX) return {box.x, top, 0.0f, 0.0f};
    return {minX, top, maxX - minX, size.y};
}

int TextPainter::BestFitSize(FontLibrary& fonts, FontFace face, std::string_view text, Vector2 box,
                             int minPixels, int maxPixels, bool wrap, float lineSpacing)
{
    // A reversed range collapses to the minimum size.
    if (maxPixels < minPixels) maxPixels = minPixels;
    auto fits = [&](int px)
    {
        Font& font = fonts.Get(face, px);
        layout_.Build(font, text, wrap ? box.x : 0.0f, lineSpacing);
        const Vector2 size = layout_.Size();
        return size.x <= box.x && size.y <= box.y;
    };
    // Fitting only gets harder as the size grows, so the largest fit is found by bisection. Most texts
    // fit at the largest size: asking that first opens and measures one font, not one per step.
    if (fits(maxPixels)) return maxPixels;
    int lo = minPixels, hi = maxPixels - 1;
    // From here on lo is known to fit and every size above hi is known not to, so the loop ends on
    // the largest fit.
    if (!fits(lo)) return minPixels;
    while (lo < hi)
    {
        // Rounds up so that the range shrinks each time: with lo 10 and hi 11, mid is 11, whereas
        // rounding down would give 10 and repeat forever when it fits.
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

} // namespace Veltmoor::Platform
