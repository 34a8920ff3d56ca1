/*
 * Turns codepoints into metrics and atlas quads through SDL_ttf, keeping the results for later
 * calls. Measuring goes through Metrics, which fills in a glyph's advance without drawing it;
 * RasterGlyph starts from the same cached entry, renders it, trims it and hands the pixels to the
 * atlas. Resolve stands between both paths and the typeface, so a missing character is measured,
 * kerned and drawn as the same '?'. When the typeface fails to open, advances and kerning are zero
 * and glyphs have no page.
 */
#include "platform/render/Font.h"

#include "platform/core/Log.h"
#include "platform/render/TextureStore.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Veltmoor::Platform
{

namespace
{
int PageSizeFor(int pixelSize)
{
    // Bigger glyphs get bigger pages so that one page can hold several: 24 px takes 256, 25 px
    // takes 512 and 65 px takes 1024.
    return pixelSize <= 24 ? 256 : (pixelSize <= 64 ? 512 : 1024);
}
} // namespace

void Font::TtfCloser::operator()(TTF_Font* f) const
{
    TTF_CloseFont(f);
}

Font::Font(TextureStore& textures, const std::string& path, int pixelSize)
    : pixelSize_(pixelSize), atlas_(textures, PageSizeFor(pixelSize))
{
    font_.reset(TTF_OpenFont(path.c_str(), pixelSize));
    if (!font_)
    {
        Log::Error("Font '", path, "' at ", pixelSize, " px not opened: ", TTF_GetError());
        return;
    }
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(font_.get()));
    ascent_ = static_cast<float>(TTF_FontAscent(font_.get()));
    // NaN marks a pair not asked yet, since zero is a real kerning value. The table has 95 x 95
    // entries and stays empty when opening failed, so Kerning must check font_ before indexing it.
    asciiKerning_.assign(AsciiCount * AsciiCount, std::numeric_limits<float>::quiet_NaN());
}

Font::~Font() = default;

char32_t Font::Resolve(char32_t codepoint)
{
    // ASCII passes through unchecked and uncached. The lookups below need an open font, which the
    // callers ensure.
    if (codepoint < 0x80) return codepoint;
    if (const auto it = resolved_.find(codepoint); it != resolved_.end()) return it->second;
    const char32_t r = TTF_GlyphIsProvided32(font_.get(), codepoint) ? codepoint : U'?';
    resolved_[codepoint] = r;
    return r;
}

Font::Glyph& Font::Metrics(char32_t codepoint)
{
    auto measure = [&](Glyph& glyph)
    {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (font_ && codepoint >= 0x20 &&
            TTF_GlyphMetrics32(font_.get(), Resolve(codepoint), &minx, &maxx, &miny, &maxy, &advance) == 0)
            glyph.advance = static_cast<float>(advance);
    };
    if (IsAscii(codepoint))
    {
        const std::size_t i = codepoint - AsciiFirst;
        if (!asciiMeasured_[i])
        {
            asciiMeasured_[i] = true;
            measure(asciiGlyphs_[i]);
        }
        return asciiGlyphs_[i];
    }
    const auto [it, added] = glyphs_.try_emplace(codepoint);
    if (added) measure(it->second);
    return it->second;
}

float Font::Advance(char32_t codepoint)
{
    return font_ ? Metrics(codepoint).advance : 0.0f;
}

float Font::Kerning(char32_t left, char32_t right)
{
    if (!font_ || left == 0) return 0.0f;
    auto ask = [&] {
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_.get(), Resolve(left), Resolve(right)));
    };
    if (IsAscii(left) && IsAscii(right))
    {
        // The left character picks the row, the right one the column: 'A' then 'V' is 33 * 95 + 54
        // = 3189.
        float& kern = asciiKerning_[(left - AsciiFirst) * AsciiCount + (right - AsciiFirst)];
        if (std::isnan(kern)) kern = ask();
        return kern;
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
    const auto [it, added] = kerning_.try_emplace(key, 0.0f);
    if (added) it->second = ask();
    return it->second;
}

const Font::Glyph& Font::RasterGlyph(char32_t codepoint)
{
    Glyph& glyph = Metrics(codepoint);
    if (glyph.rasterised || !font_) return glyph;
    // A counter that shows one digit shows the others soon, often a frame apart: all ten are rasterised
    // together, so a changing number pays for its glyphs once per size, not once per new digit.
    if (codepoint >= U'0' && codepoint <= U'9' && !digitsRasterised_)
    {
        // Set before the loop, because each call below comes back into this function and would
        // otherwise start the loop again. The loop also fills the requested digit, which glyph
        // refers to.
        digitsRasterised_ = true;
        for (char32_t digit = U'0'; digit <= U'9'; ++digit)
            RasterGlyph(digit);
        return glyph;
    }
    // Set before anything can fail, so a glyph that cannot be rendered keeps page NoTexture and is
    // not tried again.
    glyph.rasterised = true;
    if (codepoint < 0x20 || codepoint == U' ') return glyph;

    const char32_t shown = Resolve(codepoint);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_.get(), shown, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return glyph;

    // Trim to the covered pixels: the rendered cell is a whole line tall.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    SDL_LockSurface(rgba);
    auto alphaAt = [&](int x, int y)
    { return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]; };
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alphaAt(x, y) > 0)
            {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // Without a covered pixel x1 is still -1, and the glyph keeps no page.
    if (x1 >= x0)
    {
        Image cell(x1 - x0 + 1, y1 - y0 + 1, Color::White().WithAlpha(0));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                cell.SetRgba(x - x0, y - y0, 255, 255, 255, alphaAt(x, y));
        const GlyphAtlas::Placement placed = atlas_.Insert(cell);
        glyph.page = placed.page;
        glyph.uv = placed.uv;
        // The cell's pen starts where a glyph reaching left of it (negative bearing) begins.
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(font_.get(), shown, &minx, &maxx, &miny, &maxy, &advance);
        // With minx -2 the pen sits at column 2, so pixels starting in column 0 get offset -2;
        // with minx 3 it sits at column 0, and pixels starting in column 3 get offset 3.
        const int pen = minx < 0 ? -minx : 0;
        glyph.offset = {static_cast<float>(x0 - pen), static_cast<float>(y0)};
        glyph.size = {static_cast<float>(cell.Width()), static_cast<float>(cell.Height())};
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return glyph;
}

} // namespace Veltmoor::Platform
