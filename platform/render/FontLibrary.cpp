/*
 * Opens a font on the first request for its face and size and keeps it in a map, inside one
 * SDL_ttf initialisation that outlasts them all.
 */
#include "platform/render/FontLibrary.h"

#include "platform/core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

FontLibrary::FontLibrary(TextureStore& textures, FontPaths paths)
    : textures_(textures), paths_(std::move(paths))
{
    // SDL_ttf counts initialisations, so several libraries (or other users) may coexist.
    initialised_ = TTF_Init() == 0;
    if (!initialised_) Log::Error("FontLibrary: SDL_ttf not initialised: ", TTF_GetError());
}

FontLibrary::~FontLibrary()
{
    fonts_.clear(); // fonts close before the library they come from
    if (initialised_) TTF_Quit();
}

int FontLibrary::QuantizedSize(float pixels)
{
    const int exact = static_cast<int>(std::lround(pixels));
    // Adding half a step before dividing rounds to the nearest multiple, ties upward: 31 gives 32,
    // 65 gives 64 and 66 gives 68.
    const int step = exact <= 24 ? 1 : (exact <= 64 ? 2 : 4);
    return std::clamp((exact + step / 2) / step * step, MinPixelSize, MaxPixelSize);
}

Font& FontLibrary::Get(FontFace face, int pixelSize)
{
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    // Keyed after clamping, so 600 and 512 share one font. A font that failed to open is kept too
    // and not retried.
    auto& slot = fonts_[{face, pixelSize}];
    if (!slot)
        slot = std::make_unique<Font>(textures_, face == FontFace::Bold ? paths_.bold : paths_.regular,
                                      pixelSize);
    return *slot;
}

} // namespace Veltmoor::Platform
