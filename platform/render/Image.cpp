/*
 * Holds pixels as one tightly packed byte array, four bytes each, and writes it out as PNG. Set
 * and SetRgba end in a bounds check before PixelData, which has none of its own. Neither raises
 * the version, so a caller changing an image already uploaded must call MarkChanged afterwards.
 */
#include "platform/render/Image.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Veltmoor::Platform
{

Image::Image(int width, int height, Color fill)
{
    // Both sizes stay zero here, so the bounds checks below refuse every coordinate.
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
    // Widening the width first makes the whole product size_t, where int could overflow for a
    // large image.
    pixels_.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4)
    {
        pixels_[i] = fill.R8();
        pixels_[i + 1] = fill.G8();
        pixels_[i + 2] = fill.B8();
        pixels_[i + 3] = fill.A8();
    }
}

void Image::Set(int x, int y, Color color)
{
    SetRgba(x, y, color.R8(), color.G8(), color.B8(), color.A8());
}

void Image::SetRgba(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = PixelData(x, y);
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

Color Image::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = PixelData(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Image::SavePng(const std::string& path) const
{
    if (Empty())
    {
        Log::Error("SavePng '", path, "': the image is empty");
        return false;
    }
    // The surface only borrows the pixels for the duration of the write.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
    {
        Log::Error("SavePng '", path, "': ", SDL_GetError());
        return false;
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is checked, so both outcomes release the surface; the pixels stay
    // with the image.
    SDL_FreeSurface(surface);
    if (result != 0)
    {
        Log::Error("SavePng '", path, "': ", IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Veltmoor::Platform
