#pragma once
// Packs rasterised glyphs into texture pages of one font size (shelf packing). A full page is never
// repacked: a new page starts, so texture coordinates handed out stay valid for the atlas's life.
#include "platform/core/Rect.h"
#include "platform/render/Image.h"
#include "platform/render/TextureId.h"

#include <vector>

namespace Veltmoor::Platform
{

class TextureStore;

class GlyphAtlas
{
public:
    struct Placement
    {
        TextureId page = NoTexture;
        Rect uv; ///< normalised texture coordinates of the glyph's pixels
    };

    /// Pages of `pageSize` x `pageSize` pixels are added to `textures` (which outlives the atlas) on demand.
    GlyphAtlas(TextureStore& textures, int pageSize);

    /// Copies `glyph` (white with coverage in alpha) into a page. Refused (page NoTexture) for a glyph
    /// larger than a page.
    Placement Insert(const Image& glyph);
    std::size_t PageCount() const { return pages_.size(); }
    int PageSize() const { return pageSize_; }

private:
    bool StartPage();

    TextureStore& textures_;
    int pageSize_;
    std::vector<TextureId> pages_;
    int cursorX_ = 0, cursorY_ = 0, shelfHeight_ = 0;
};

} // namespace Veltmoor::Platform
