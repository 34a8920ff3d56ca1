/*
 * Places glyphs left to right on shelves, going down to a new shelf when a row is full and to a
 * new page when the next shelf would pass the bottom. The cursor and shelf height describe only
 * the last page, so earlier pages receive nothing more. Insert copies the pixels and returns their
 * place as normalised coordinates.
 */
#include "platform/render/GlyphAtlas.h"

#include "platform/core/Log.h"
#include "platform/render/TextureStore.h"

#include <algorithm>
#include <cstring>

namespace Veltmoor::Platform
{

namespace
{
constexpr int Padding = 1; // keeps filtering from bleeding a neighbour into the glyph's edge
}

GlyphAtlas::GlyphAtlas(TextureStore& textures, int pageSize)
    : textures_(textures), pageSize_(std::max(pageSize, 16))
{
}

bool GlyphAtlas::StartPage()
{
    const TextureId page = textures_.Add(Image(pageSize_, pageSize_, Color::White().WithAlpha(0)));
    if (page == NoTexture) return false;
    pages_.push_back(page);
    cursorX_ = Padding;
    cursorY_ = Padding;
    shelfHeight_ = 0;
    return true;
}

GlyphAtlas::Placement GlyphAtlas::Insert(const Image& glyph)
{
    const int w = glyph.Width(), h = glyph.Height();
    if (w + 2 * Padding > pageSize_ || h + 2 * Padding > pageSize_)
    {
        Log::Error("GlyphAtlas: glyph of ", w, "x", h, " does not fit a page of ", pageSize_);
        return {};
    }
    if (pages_.empty() && !StartPage()) return {};
    if (cursorX_ + w + Padding > pageSize_) // next shelf
    {
        cursorX_ = Padding;
        // A shelf is as tall as its tallest glyph: from y 1 with height 12, the next one starts at
        // 1 + 12 + 1 = 14.
        cursorY_ += shelfHeight_ + Padding;
        shelfHeight_ = 0;
    }
    if (cursorY_ + h + Padding > pageSize_ && !StartPage()) return {};

    Image* page = textures_.FindMutable(pages_.back());
    for (int y = 0; y < h; ++y)
        std::memcpy(page->PixelData(cursorX_, cursorY_ + y), glyph.PixelData(0, y),
                    static_cast<std::size_t>(w) * 4);
    // Copying through PixelData does not raise the version, so without this the new glyph would
    // not be uploaded.
    page->MarkChanged();
    const float s = 1.0f / pageSize_;
    Placement placement{pages_.back(), {cursorX_ * s, cursorY_ * s, w * s, h * s}};
    cursorX_ += w + Padding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return placement;
}

} // namespace Veltmoor::Platform
