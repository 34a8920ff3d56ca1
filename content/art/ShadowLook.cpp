/*
 * Computes a flattened radial fade pixel by pixel and shares one copy of it through the texture
 * store.
 */
#include "content/art/ShadowLook.h"

#include "platform/render/TextureStore.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

Platform::Image ShadowLook::Generate(int width)
{
    // At least 8 wide keeps the height at 4 or more, so no division below is by zero.
    width = std::max(8, width);
    const int height = width / 2;
    Platform::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const float nx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2 - 1;
            const float ny = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2 - 1;
            const float r = std::sqrt(nx * nx + ny * ny);
            // A wide dark core with a smooth falloff: reads as contact, not as a hole in the ground.
            const float t = std::clamp((1 - r) / 0.55f, 0.0f, 1.0f);
            // Smoothstep: alpha is full up to r = 0.45, one half at r = 0.725 and zero from r = 1.
            image.Set(x, y, Tint.WithAlpha(t * t * (3 - 2 * t)));
        }
    return image;
}

Platform::TextureId ShadowLook::Texture(Platform::TextureStore& textures)
{
    if (const Platform::TextureId id = textures.FindByName("shadow"); id != Platform::NoTexture) return id;
    return textures.Add(Generate(), "shadow");
}

} // namespace Veltmoor
