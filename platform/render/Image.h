#pragma once
// A CPU-side RGBA image (8 bits per channel, straight alpha, rows top to bottom). Textures start as
// these and are uploaded to the backend when first drawn or after a change.
#include "platform/core/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Veltmoor::Platform
{

class Image
{
public:
    Image() = default;
    /// A `width` x `height` image filled with `fill`; sizes below 1 make an empty image.
    Image(int width, int height, Color fill = Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    /// Out-of-range coordinates are ignored on writes and read as transparent.
    void Set(int x, int y, Color color);
    Color Get(int x, int y) const;
    void SetRgba(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    /// Byte pointer to pixel (x, y): r, g, b, a. Only for coordinates inside the image.
    std::uint8_t* PixelData(int x, int y)
    {
        return pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    }
    const std::uint8_t* PixelData(int x, int y) const
    {
        return pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    }
    const std::vector<std::uint8_t>& Bytes() const { return pixels_; }
    std::vector<std::uint8_t>& MutableBytes() { return pixels_; }

    /// Grows with every change made through MarkChanged, so backends know to upload again.
    std::uint32_t Version() const { return version_; }
    void MarkChanged() { ++version_; }

    /// Writes the image as PNG; false (with a logged reason) when SDL_image cannot write `path`.
    bool SavePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint32_t version_ = 1;
};

} // namespace Veltmoor::Platform
