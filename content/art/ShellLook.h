#pragma once
// The player's shell and what its hits throw: a pale-yellow core in an orange glow (the glow drawn as
// light, over the core's own sprite), the spark texture of its hits, and the blobs of a kill in each
// zombie size's skin. Painted at ShellLook::PixelsPerUnit from the world sizes below.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Image.h"
#include "platform/render/TextureId.h"

#include <array>

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

class ShellLook
{
public:
    static constexpr float PixelsPerUnit = 100.0f;
    static constexpr Platform::Color Core = Platform::Color::Hex(0xFFF4B0);
    static constexpr Platform::Color Glow = Platform::Color::Hex(0xFFB23F);

    /// The core's quad: also the shell's hit box and the spacing unit of a row.
    static constexpr Platform::Vector2 CoreSize{0.2f, 0.5f};
    /// The glow's quad around it.
    static constexpr Platform::Vector2 GlowSize{0.75f, 1.3f};

    static Platform::Image CoreImage();
    /// A four-pointed spark, white so the particles tint it.
    static Platform::Image Spark();
    /// The laser beam across its width: a white-hot core in an orange glow fading out at both edges.
    static Platform::Image LaserBeam();
    /// A round blob in the skin of size `size` (0..3) with a darker rim.
    static Platform::Image KillBits(int size);

    /// Every picture in `textures` under "shell_core", "shell_spark" and "kill_bits_<1..4>": added the
    /// first time, found after that, so scene reloads share one copy.
    struct Textures
    {
        Platform::TextureId core, spark;
        std::array<Platform::TextureId, 4> killBits;
    };
    static Textures Load(Platform::TextureStore& textures);
};

} // namespace Veltmoor
