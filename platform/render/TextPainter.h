#pragma once
// Measures and draws text for the UI and the world: lays it out in pixels inside a box, aligns it,
// and submits one quad per glyph from the font's atlas (batched with everything else).
#include "platform/core/Rect.h"
#include "platform/render/Affine2.h"
#include "platform/render/DrawState.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"

#include <string_view>

namespace Veltmoor::Platform
{

class DrawList;
class Font;
class FontLibrary;
enum class FontFace : unsigned char;

class TextPainter
{
public:
    /// Width and height in pixels of `text` in `font`; with `wrapWidth` > 0 lines wrap to that width.
    Vector2 Measure(Font& font, std::string_view text, float wrapWidth = 0.0f, float lineSpacing = 1.0f);
    /// Lines `text` takes when wrapped to `wrapWidth` pixels.
    std::size_t LineCount(Font& font, std::string_view text, float wrapWidth, float lineSpacing = 1.0f);

    /// Draws `text` aligned inside `box` (pixels, top-left origin, y down). `pxToSpace` maps those
    /// pixels into the state's space: identity for screen space, a world placement for labels. The
    /// state's texture is replaced by the glyph pages. Text is not cut at the box: set the state's clip
    /// for that. Returns the pixel rectangle (in box coordinates) the laid-out lines cover.
    Rect Draw(DrawList& list, const DrawState& state, Font& font, std::string_view text, Rect box,
              const TextStyle& style, const Affine2& pxToSpace = {});
    /// The same for text already laid out with `font` (wrapped to the box's width when `style.wrap`), so
    /// a label that keeps its layout between frames skips the line breaking.
    Rect Draw(DrawList& list, const DrawState& state, Font& font, const TextLayout& layout, Rect box,
              const TextStyle& style, const Affine2& pxToSpace = {});

    /// The largest pixel size in minPixels..maxPixels at which `text` fits `box` (pixels): wrapped to its
    /// width when `wrap`, else on its lines as written. Returns minPixels when nothing fits.
    int BestFitSize(FontLibrary& fonts, FontFace face, std::string_view text, Vector2 box, int minPixels,
                    int maxPixels, bool wrap = true, float lineSpacing = 1.0f);

private:
    TextLayout layout_;
};

} // namespace Veltmoor::Platform
