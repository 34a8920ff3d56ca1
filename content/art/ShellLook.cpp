/*
 * Paints the shell's pictures, partly with ShapePainter shapes and partly with per-pixel formulas
 * where the light has to fade smoothly. The painters are independent of each other and return new
 * images. Load runs those behind the core, spark and blob textures when the store lacks them, and
 * gathers the ids into one struct.
 */
#include "content/art/ShellLook.h"

#include "content/art/ShapePainter.h"
#include "content/art/ZombiePalette.h"
#include "platform/render/TextureStore.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Veltmoor
{

using Platform::Color;
using Platform::Image;
using Shape = ShapePainter;

namespace
{
int Pixels(float units)
{
    // Rounding keeps a product such as 0.2 * 100 at 20 even if the float lands just below it.
    return static_cast<int>(std::lround(units * ShellLook::PixelsPerUnit));
}
} // namespace

Image ShellLook::CoreImage()
{
    Image image(Pixels(CoreSize.x), Pixels(CoreSize.y));
    ShapePainter p(image);
    const float w = static_cast<float>(image.Width());
    const float h = static_cast<float>(image.Height());
    // A capsule, pointed a little at the top, white-hot down its middle.
    p.Fill(Shape::RoundedBox(w / 2, h / 2, w / 2 - 1, h / 2 - 1, w / 2 - 1), Core.Shade(0.96f));
    // In the 20 x 50 image this inner capsule covers rows 10 to 44, leaving a wider coloured rim
    // at the top than at the bottom.
    p.Fill(Shape::RoundedBox(w / 2, h / 2 + 2, w / 4, h / 2 - 8, w / 4),
           Color::Lerp(Core, Color::White(), 0.7f));
    return image;
}

Image ShellLook::Spark()
{
    const int size = 48;
    Image image(size, size);
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float dx = std::fabs((static_cast<float>(x) + 0.5f - c) / c);
            const float dy = std::fabs((static_cast<float>(y) + 0.5f - c) / c);
            // Two crossed thin diamonds and a soft centre.
            const float ray =
                std::max(std::max(0.0f, 1.0f - dx - dy * 6.0f), std::max(0.0f, 1.0f - dy - dx * 6.0f));
            // The centre light ends at 0.625 of the half-size, while each ray narrows from a sixth
            // of it at the middle to nothing at the tip.
            const float core = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) * 1.6f);
            const float a = std::clamp(ray * 1.4f + core, 0.0f, 1.0f);
            image.Set(x, y, Color::White().WithAlpha(a));
        }
    return image;
}

Image ShellLook::LaserBeam()
{
    const int width = 64, height = 4;
    Image image(width, height);
    for (int x = 0; x < width; ++x)
    {
        const float d = std::fabs((static_cast<float>(x) + 0.5f) / (width / 2.0f) - 1.0f); // 0 centre, 1 edge
        const float glow = std::pow(std::max(0.0f, 1.0f - d), 1.6f);
        // The core is solid up to d = 0.18 and gone from 0.28, so the colour passes from Core to
        // Glow without a hard line.
        const float core = std::clamp((0.28f - d) / 0.1f, 0.0f, 1.0f);
        const Color c = Color::Lerp(Glow, Core, core).WithAlpha(std::clamp(glow * 0.9f + core, 0.0f, 1.0f));
        for (int y = 0; y < height; ++y)
            image.Set(x, y, c);
    }
    return image;
}

Image ShellLook::KillBits(int size)
{
    const Color skin = ZombiePalette::Skin[static_cast<std::size_t>(ZombiePalette::Clamp(size))];
    Image image(32, 32);
    ShapePainter p(image);
    // The skin disc of radius 12 over this one of radius 15 leaves a rim 3 pixels wide.
    p.Fill(Shape::Circle(16, 16, 15), Shape::OutlineOf(skin));
    p.Fill(Shape::Circle(16, 16, 12), skin);
    p.Fill(Shape::Circle(12, 12, 4), skin.Shade(1.25f));
    return image;
}

ShellLook::Textures ShellLook::Load(Platform::TextureStore& textures)
{
    auto get = [&textures](const std::string& name, auto paint)
    {
        if (const Platform::TextureId id = textures.FindByName(name); id != Platform::NoTexture) return id;
        return textures.Add(paint(), name);
    };
    Textures t{};
    t.core = get("shell_core", &CoreImage);
    t.spark = get("shell_spark", &Spark);
    // Names count from 1 and sizes from 0: size 0 is stored as "kill_bits_1".
    for (int i = 0; i < 4; ++i)
        t.killBits[static_cast<std::size_t>(i)] =
            get("kill_bits_" + std::to_string(i + 1), [i] { return KillBits(i); });
    return t;
}

} // namespace Veltmoor
