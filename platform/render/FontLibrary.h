#pragma once
// Opens the game's typefaces at the pixel sizes asked for and keeps them: one Font (with its glyph
// atlas) per face and size. Owns SDL_ttf's initialisation for its lifetime.
#include "platform/render/Font.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Veltmoor::Platform
{

class TextureStore;

enum class FontFace : unsigned char
{
    Regular, ///< body text
    Bold     ///< numbers, titles, buttons
};

struct FontPaths
{
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class FontLibrary
{
public:
    static constexpr int MinPixelSize = 4;
    static constexpr int MaxPixelSize = 512;

    /// Glyph pages go into `textures`, which must outlive the library.
    explicit FontLibrary(TextureStore& textures, FontPaths paths = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font of `face` at `pixelSize` (clamped to MinPixelSize..MaxPixelSize), opened on first use and
    /// owned by the library. A font file that cannot be opened gives a Font that is not Valid (logged).
    Font& Get(FontFace face, int pixelSize);
    std::size_t OpenCount() const { return fonts_.size(); }

    /// A pixel size for text whose size changes continuously (scale pops, zooms): exact up to 24 px,
    /// then steps of 2 up to 64 and of 4 beyond, so an animation opens a few fonts instead of dozens.
    /// The small difference is made up by scaling the glyph quads.
    static int QuantizedSize(float pixels);

private:
    TextureStore& textures_;
    FontPaths paths_;
    bool initialised_ = false;
    std::map<std::pair<FontFace, int>, std::unique_ptr<Font>> fonts_;
};

} // namespace Veltmoor::Platform
