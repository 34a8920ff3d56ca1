#pragma once
// One typeface at one pixel size: metrics for measuring and glyphs rasterised on first use into the
// font's own atlas, so drawing text is textured quads batched with everything else. Printable ASCII
// (digits of counters, most labels) is kept in tables sized when the font opens, so a counter showing a
// number or a pair of characters for the first time allocates nothing.
#include "platform/core/Rect.h"
#include "platform/render/GlyphAtlas.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Veltmoor::Platform
{

class TextureStore;

class Font
{
public:
    struct Glyph
    {
        float advance = 0.0f;
        bool rasterised = false;
        TextureId page = NoTexture; ///< NoTexture for glyphs without pixels (a space)
        Rect uv;
        Vector2 offset; ///< top-left of the glyph's pixels from the pen, on the line's top edge, in pixels
        Vector2 size;   ///< in pixels
    };

    /// Opens `path` at `pixelSize`; when that fails (logged) the font is not Valid and measures as empty.
    /// SDL_ttf must be initialised (FontLibrary does it) for the font's whole life.
    Font(TextureStore& textures, const std::string& path, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Valid() const { return font_ != nullptr; }
    int PixelSize() const { return pixelSize_; }
    /// Distance between baselines of consecutive lines, in pixels.
    float LineHeight() const { return lineHeight_; }
    /// From a line's top edge to its baseline, in pixels.
    float Ascent() const { return ascent_; }

    /// Horizontal advance of `codepoint` in pixels (no rasterising). Missing characters read as '?'.
    float Advance(char32_t codepoint);
    /// Extra advance between `left` and `right` (negative pulls them together), in pixels.
    float Kerning(char32_t left, char32_t right);
    /// The glyph with its atlas placement, rasterising it on first use.
    const Glyph& RasterGlyph(char32_t codepoint);

private:
    Glyph& Metrics(char32_t codepoint);
    char32_t Resolve(char32_t codepoint);

    struct TtfCloser
    {
        void operator()(TTF_Font* f) const;
    };
    std::unique_ptr<TTF_Font, TtfCloser> font_;
    int pixelSize_;
    float lineHeight_ = 0.0f;
    float ascent_ = 0.0f;
    static constexpr char32_t AsciiFirst = U' ', AsciiEnd = 0x7F;
    static constexpr std::size_t AsciiCount = AsciiEnd - AsciiFirst;
    static bool IsAscii(char32_t c) { return c >= AsciiFirst && c < AsciiEnd; }

    GlyphAtlas atlas_;
    std::array<Glyph, AsciiCount> asciiGlyphs_;
    std::bitset<AsciiCount> asciiMeasured_;
    std::vector<float> asciiKerning_; // AsciiCount x AsciiCount, NaN until asked
    bool digitsRasterised_ = false;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, char32_t> resolved_;
    std::unordered_map<std::uint64_t, float> kerning_; // asked of FreeType once per pair
};

} // namespace Veltmoor::Platform
