#pragma once
// One texture per zombie size holding every body part at the same place, so the same sprite renderers
// dress every size and a size change swaps only their material's main texture.
#include "platform/core/Rect.h"
#include "platform/render/Image.h"
#include "platform/render/TextureId.h"

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

enum class ZombiePart
{
    Head,
    Torso,
    Pelvis,
    Arm,
    Legs
};

class ZombieAtlas
{
public:
    static constexpr int Width = 132;
    static constexpr int Height = 146;

    /// The atlas of size `size` (0 = Size1 .. 3 = Size4; out of range is clamped).
    static Platform::Image Generate(int size);
    /// Where `part` lies in every atlas, as a SpriteRenderer uvRect (0..1, origin top-left).
    static Platform::Rect Uv(ZombiePart part);
    /// The same in atlas pixels.
    static Platform::Rect Pixels(ZombiePart part);
    /// The atlas of `size` in `textures`, named "zombie_skin_<size + 1>": added the first time, found
    /// after that, so scene reloads share one copy.
    static Platform::TextureId Texture(Platform::TextureStore& textures, int size);
};

} // namespace Veltmoor
