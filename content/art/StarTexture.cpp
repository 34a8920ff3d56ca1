/*
 * Paints a white sparkle pixel by pixel and keeps it in the texture store, where later calls find
 * it by name.
 */
#include "content/art/StarTexture.h"

#include "platform/render/Image.h"
#include "platform/render/TextureStore.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

Platform::TextureId StarTexture::Get(Platform::TextureStore& textures)
{
    if (const Platform::TextureId found = textures.FindByName(Name); found != Platform::NoTexture)
        return found;
    constexpr int size = 64;
    Platform::Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Sampling at pixel centres keeps the star symmetrical: columns 31 and 32 both give u
            // = 0.015625.
            const float u = std::abs((static_cast<float>(x) + 0.5f) / size * 2 - 1);
            const float v = std::abs((static_cast<float>(y) + 0.5f) / size * 2 - 1);
            // An astroid (√|u| + √|v| < 1) gives the four thin points; the halo fades out from the centre.
            const float star = std::sqrt(u) + std::sqrt(v);
            // The factor 6 makes the edge a short ramp: opaque up to a sum of 5/6, gone from 1 on.
            const float body = std::clamp((1.0f - star) * 6.0f, 0.0f, 1.0f);
            const float halo = std::clamp(1.0f - std::sqrt(u * u + v * v) * 1.6f, 0.0f, 1.0f) * 0.45f;
            image.Set(x, y, Platform::Color(1, 1, 1, std::max(body, halo * halo)));
        }
    return textures.Add(std::move(image), Name);
}

} // namespace Veltmoor
