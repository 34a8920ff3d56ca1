/*
 * Turns a UTF-8 string into textured quads, one for each glyph that has a texture page. Paint
 * derives pixels per unit from the painter's space, asks PixelSize for a font size, brings layout_
 * up to date and then runs Glyphs over it, first for a visible shadow and then for the text. The
 * fitted size, the layout and the last scale are kept between paints, so the order of steps in
 * Paint matters. Glyphs reads layout_ and must follow its update.
 */
#include "platform/ui/UiText.h"

#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextPainter.h"
#include "platform/render/Utf8.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

void UiText::SetBestFit(bool on, float minSize, float maxSize)
{
    Change(bestFit_, on);
    // The minimum goes first because the next line clamps the maximum against the stored value:
    // 0.5 and 0.2 end up as 1 and 1.
    Change(bestMin_, std::max(1.0f, minSize));
    Change(bestMax_, std::max(bestMin_, maxSize));
}

void UiText::SetShadow(Color color, Vector2 offset)
{
    Change(shadowColor_, color);
    Change(shadowOffset_, offset);
}

Vector2 UiText::PreferredSize(FontLibrary& fonts, TextPainter& measurer, float width) const
{
    Font& font = fonts.Get(face_, static_cast<int>(std::lround(fontSize_)));
    // Fonts come in whole pixel sizes, and k makes up the difference. At font size 40.4 with a
    // 40-pixel font k is 1.01, so a width of 202 is measured as 200 and the result is scaled back
    // up by 1.01.
    const float k = fontSize_ / static_cast<float>(font.PixelSize());
    const Vector2 px = measurer.Measure(font, text_, width > 0 ? width / k : 0.0f, lineSpacing_);
    return px * k;
}

int UiText::PixelSize(UiPainter& painter, Vector2 boxPixels, float ppu)
{
    if (!bestFit_ || !painter.Measurer()) return static_cast<int>(std::lround(fontSize_ * ppu));
    // The key holds whole pixels, so a box going from 200.2 to 200.7 wide reuses the earlier fit.
    const int boxW = static_cast<int>(boxPixels.x), boxH = static_cast<int>(boxPixels.y);
    const int minPx = std::max(1, static_cast<int>(std::lround(bestMin_ * ppu)));
    const int maxPx = std::max(1, static_cast<int>(std::lround(bestMax_ * ppu)));
    // Compared field by field: building a key each frame would copy the text.
    FitKey& k = fitKey_;
    // The key's minPx starts at -1 while the computed one is at least 1, so the first call has to
    // search.
    if (k.text == text_ && k.face == face_ && k.boxW == boxW && k.boxH == boxH && k.minPx == minPx &&
        k.maxPx == maxPx && k.wrap == wrap_ && k.spacing == lineSpacing_)
        return fitPixels_;
    fitPixels_ = painter.Measurer()->BestFitSize(*painter.Fonts(), face_, text_, boxPixels, minPx, maxPx,
                                                 wrap_, lineSpacing_);
    k.text.assign(text_); // in the key's own buffer: a counter's new number costs no allocation
    k.face = face_;
    k.boxW = boxW;
    k.boxH = boxH;
    k.minPx = minPx;
    k.maxPx = maxPx;
    k.wrap = wrap_;
    k.spacing = lineSpacing_;
    return fitPixels_;
}

void UiText::Paint(UiPainter& painter)
{
    if (text_.empty() || !painter.Fonts()) return;
    const float screenPpu = painter.GetSpace().PixelsPerUnit();
    // Leaves before the divisions by pixels per unit below, and before lastScale_ is touched.
    if (screenPpu <= 1e-4f) return;
    const float canvasPpu = painter.CanvasPixelsPerUnit();
    const float scale = canvasPpu > 0 ? screenPpu / canvasPpu : 1.0f;
    // Shrinking: laid out and rasterised at the canvas's own scale and drawn at `scale` of that. A text
    // that stops at a smaller scale is painted once more at its own size, on the pixel grid.
    const bool shrinking = scale < 0.999f && scale != lastScale_;
    // The test above looks for a changed scale below 1, not for a direction: 1 to 0.8 passes, and
    // so does 0.5 to 0.8. Storing the scale here lets the next paint at 0.8 find it unchanged and
    // use screenPpu.
    lastScale_ = scale;
    if (shrinking) Repaint();
    const float ppu = shrinking ? canvasPpu : screenPpu;
    const Rect r = GetRectTransform().GetRect();
    const Vector2 boxPixels{std::max(0.0f, r.width * ppu), std::max(0.0f, r.height * ppu)};
    const int px =
        std::clamp(PixelSize(painter, boxPixels, ppu), FontLibrary::MinPixelSize, FontLibrary::MaxPixelSize);
    // Taken after the clamp, so it reports the size really used: 60 pixels at 1.5 pixels per unit
    // give 40.
    applied_ = static_cast<float>(px) / ppu;
    Font& font = painter.Fonts()->Get(face_, px);
    if (!font.Valid()) return;
    layout_.Update(font, text_, wrap_ ? boxPixels.x : 0.0f, lineSpacing_);
    // The shadow keeps its own hue but takes the text's alpha, so both fade together. Its y offset
    // is negated because local y points up and layout pixels count down.
    if (shadowColor_.a > 0)
        Glyphs(painter, font, shadowColor_ * Color(1, 1, 1, Tint().a * GetColor().a),
               {shadowOffset_.x * ppu, -shadowOffset_.y * ppu}, ppu, !shrinking);
    Glyphs(painter, font, FinalColor(), {}, ppu, !shrinking);
}

void UiText::Glyphs(UiPainter& painter, Font& font, Color color, Vector2 shiftPixels, float ppu,
                    bool onPixelGrid)
{
    const TextLayout& layout = layout_;
    const UiPainter::Space& space = painter.GetSpace();
    const Rect r = GetRectTransform().GetRect();
    const Vector2 box{r.width * ppu, r.height * ppu};
    const Vector2 size = layout.Size();
    // Text taller than its box gives a negative top and spills over: with a fraction of 0.5, a
    // 30-pixel box and 40 pixels of text start at -5.
    const float top = (box.y - size.y) * VerticalFraction(alignment_);
    // Unrotated, unmirrored text is placed in screen pixels, snapped, so glyphs land 1:1 on the pixel grid.
    const bool upright =
        onPixelGrid && space.axisX.y == 0 && space.axisY.x == 0 && space.axisX.x > 0 && space.axisY.y < 0;
    const Vector2 boxTopLeft = space.Apply({r.x, r.y + r.height});
    const float unit = 1.0f / ppu;

    for (std::size_t li = 0; li < layout.Lines().size(); ++li)
    {
        const TextLine& line = layout.Lines()[li];
        const float lineTop = top + layout.LineAdvance() * static_cast<float>(li) + shiftPixels.y;
        float pen = (box.x - line.width) * HorizontalFraction(alignment_) + shiftPixels.x;
        Vector2 origin = boxTopLeft + Vector2{pen, lineTop};
        // The line's origin is rounded once and pen stays fractional, so rounding errors don't add
        // up: advances of 7.4 put glyphs at 0, 7, 15 and 22.
        if (upright) origin = {std::round(origin.x), std::round(origin.y)};
        pen = 0.0f;
        char32_t prev = 0;
        // Utf8::Next moves i past the bytes it decodes, so the loop has no step of its own.
        for (std::size_t i = line.begin; i < line.end;)
        {
            const char32_t c = Utf8::Next(text_, i);
            pen += font.Kerning(prev, c);
            prev = c;
            const Font::Glyph& g = font.RasterGlyph(c);
            // A glyph without a page, draws nothing but still advances the pen below.
            if (g.page != NoTexture)
            {
                const float u0 = g.uv.x, v0 = g.uv.y, u1 = g.uv.x + g.uv.width, v1 = g.uv.y + g.uv.height;
                if (upright)
                {
                    const Vector2 p0{origin.x + std::round(pen) + g.offset.x, origin.y + g.offset.y};
                    const Vector2 p1 = p0 + g.size;
                    painter.ScreenQuad({p0, Vector2{p1.x, p0.y}, p1, Vector2{p0.x, p1.y}},
                                       {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}}, color, g.page);
                }
                else
                {
                    // Back from pixels below the box's top-left corner to local units (y up).
                    const float x0 = (origin.x - boxTopLeft.x + pen + g.offset.x) * unit;
                    const float y0 = (origin.y - boxTopLeft.y + g.offset.y) * unit;
                    const float w = g.size.x * unit, h = g.size.y * unit;
                    const float left = r.x + x0, topY = r.y + r.height - y0;
                    // Corners start at the bottom left here and at the top left in ScreenQuad, so
                    // the v coordinates are swapped to keep the glyph the right way up.
                    painter.Quad({Vector2{left, topY - h}, Vector2{left + w, topY - h},
                                  Vector2{left + w, topY}, Vector2{left, topY}},
                                 {{{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}}}, color, g.page);
                }
            }
            pen += g.advance;
        }
    }
}

} // namespace Veltmoor::Platform
