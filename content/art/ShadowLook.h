#pragma once
// The soft dark ellipse under bodies on the ground; its renderer's colour alpha sets how dark it is.
#include "platform/core/Color.h"
#include "platform/render/Image.h"
#include "platform/render/TextureId.h"

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

class ShadowLook
{
public:
    /// A night shade of the ground rather than black, so the shadow sits in the soil's colour.
    static constexpr Platform::Color Tint = Platform::Color::Hex(0x120E1A);

    /// A `width` x `width / 2` ellipse of Tint, opaque in the middle and fading to nothing at its rim.
    static Platform::Image Generate(int width = 64);
    /// The shadow texture in `textures` under "shadow": added once, found after that.
    static Platform::TextureId Texture(Platform::TextureStore& textures);
};

} // namespace Veltmoor
