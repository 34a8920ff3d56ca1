#include "content/art/ZombieAtlas.h"

#include "content/art/ShapePainter.h"
#include "content/art/ZombiePalette.h"
#include "platform/render/TextureStore.h"

#include <cstring>
#include <string>

namespace Veltmoor
{

using Platform::Color;
using Platform::Image;
using Shape = ShapePainter;

namespace
{
// Shoes and belt are leather, not clothes: darker than either clothes colour, never black.
constexpr Color shoe = Color::Hex(0x3B3340);
constexpr Color buckle = Color::Hex(0xB8A77A);

struct Dress
{
    Color skin;
    Color shirt;
    Color trousers;
};

void Eye(ShapePainter& p, Color rim, float x, float y, float r, float lookX, float lookY)
{
    p.Fill(Shape::Circle(x, y, r + 2), rim);
    p.Fill(Shape::Circle(x, y, r), ZombiePalette::Eye);
    const float px = x + lookX, py = y + lookY;
    p.Fill(Shape::Circle(px, py, r * 0.46f), ZombiePalette::Pupil);
    p.Fill(Shape::Circle(px - r * 0.16f, py - r * 0.18f, r * 0.14f), ZombiePalette::Eye);
}

Image Head(const Dress& d)
{
    Image image(64, 64);
    ShapePainter p(image);
    const Color rim = Shape::OutlineOf(d.skin);
    // Tufts first, so the head's outline closes over their roots.
    for (const float x : {24.0f, 33.0f, 42.0f})
        p.Fill(Shape::Segment(x + 2, 12, x - 1 + (x - 33) * 0.25f, 3, 3.5f), d.skin.Shade(0.45f));
    p.Body(Shape::RoundedBox(32, 35, 27, 26, 17), {d.skin, 2.5f, 45});
    // A stitched scar over the brow: comic, not gory.
    p.Fill(Shape::Segment(43, 12, 53, 19, 2), rim);
    for (const float t : {0.2f, 0.5f, 0.8f})
        p.Fill(Shape::Segment(43 + 10 * t - 2, 12 + 7 * t + 2.5f, 43 + 10 * t + 2, 12 + 7 * t - 2.5f, 1.6f),
               rim);
    // Round, uneven eyes looking a little cross: they carry the face at phone size.
    Eye(p, rim, 20, 31, 11, 3, 1.5f);
    Eye(p, rim, 44, 30, 12, -3.5f, 2);
    p.Fill(Shape::RoundedBox(33, 51, 10, 3.5f, 3.5f), d.skin.Shade(0.3f));
    p.Fill(Shape::RoundedBox(30, 49.5f, 2.5f, 2.5f, 1), ZombiePalette::Eye);
    return image;
}

Image Torso(const Dress& d)
{
    Image image(48, 64);
    ShapePainter p(image);
    p.Body(Shape::RoundedBox(24, 6, 7, 6, 3), {d.skin, 2, 1e9f, false});
    p.Body(Shape::TornHem(Shape::RoundedBox(24, 33, 21, 29, 9), 54, 5, 3, 45, 4), {d.shirt, 2.5f, 36});
    // The neckline shows skin down to a V.
    p.Fill(Shape::Ellipse(24, 6, 8, 8), d.skin);
    const Color seam = Shape::OutlineOf(d.shirt);
    p.Fill(Shape::Segment(15, 5, 24, 15, 3), seam);
    p.Fill(Shape::Segment(33, 5, 24, 15, 3), seam);
    for (const float y : {25.0f, 35.0f, 45.0f})
        p.Fill(Shape::Circle(18, y, 1.8f), seam);
    // A patch in the trousers' cloth, stitched on.
    p.Body(Shape::RoundedBox(33, 40, 5.5f, 5.5f, 1.5f), {d.trousers, 1.5f, 1e9f, false});
    for (const float y : {36.0f, 40.0f, 44.0f})
        p.Fill(Shape::Segment(26, y, 29, y, 1.2f), seam.Shade(1.4f));
    return image;
}

Image Pelvis(const Dress& d)
{
    // Taller than the pelvis box: the top hides behind the shirt's torn hem, so no gap shows between its
    // teeth, and the bottom covers the seat of the legs drawn behind it.
    Image image(48, 48);
    ShapePainter p(image);
    p.Body(Shape::RoundedBox(24, 26, 22, 21, 6), {d.trousers, 2.5f, 32});
    p.Body(Shape::RoundedBox(24, 13, 22, 4.5f, 2), {d.shirt.Shade(0.6f), 1.5f, 1e9f, false});
    p.Body(Shape::RoundedBox(24, 13, 4.5f, 4, 1), {buckle, 1.5f, 1e9f, false});
    p.Fill(Shape::Segment(24, 23, 24, 40, 1.5f), Shape::OutlineOf(d.trousers));
    return image;
}

Image Arm(const Dress& d)
{
    Image image(16, 64);
    ShapePainter p(image);
    p.Body(Shape::RoundedBox(8, 43, 4.5f, 15, 4), {d.skin, 2, 50});
    p.Body(Shape::Circle(8, 56.5f, 6.5f), {d.skin, 2, 58});
    p.Body(Shape::TornHem(Shape::RoundedBox(8, 17, 7.5f, 16, 6), 28, 4, 0.5f, 15.5f, 2), {d.shirt, 2, 22});
    return image;
}

Image Legs(const Dress& d)
{
    Image image(48, 80);
    ShapePainter p(image);
    for (const float x : {13.0f, 35.0f})
    {
        p.Body(Shape::RoundedBox(x, 62, 5, 6, 2), {d.skin, 2, 1e9f, false});
        p.Body(Shape::TornHem(Shape::RoundedBox(x, 31, 10.5f, 30, 4), 56, 4, x - 10.5f, x + 10.5f, 2),
               {d.trousers, 2.5f, 38});
        const float toe = x < 24 ? -2.0f : 2.0f; // the feet splay out a little
        p.Body(Shape::RoundedBox(x + toe, 72, 11, 6.5f, 6), {shoe, 2, 74});
    }
    // The seat joins both legs at the top.
    p.Body(Shape::RoundedBox(24, 8, 21.5f, 7.5f, 4), {d.trousers, 2.5f, 1e9f, false});
    return image;
}

void Blit(Image& atlas, const Image& part, Platform::Rect at)
{
    const int x0 = static_cast<int>(at.x), y0 = static_cast<int>(at.y);
    for (int y = 0; y < part.Height(); ++y)
        std::memcpy(atlas.PixelData(x0, y0 + y), part.PixelData(0, y),
                    static_cast<std::size_t>(part.Width()) * 4);
}
} // namespace

Platform::Rect ZombieAtlas::Pixels(ZombiePart part)
{
    // Two transparent pixels between parts keep filtering from bleeding one into another.
    switch (part)
    {
    case ZombiePart::Head:
        return {0, 0, 64, 64};
    case ZombiePart::Torso:
        return {66, 0, 48, 64};
    case ZombiePart::Arm:
        return {116, 0, 16, 64};
    case ZombiePart::Legs:
        return {0, 66, 48, 80};
    case ZombiePart::Pelvis:
        return {50, 66, 48, 48};
    }
    return {};
}

Platform::Rect ZombieAtlas::Uv(ZombiePart part)
{
    const Platform::Rect p = Pixels(part);
    return {p.x / Width, p.y / Height, p.width / Width, p.height / Height};
}

Image ZombieAtlas::Generate(int size)
{
    size = ZombiePalette::Clamp(size);
    const Dress d{ZombiePalette::Skin[static_cast<std::size_t>(size)], ZombiePalette::Shirt(size),
                  ZombiePalette::Trousers(size)};
    Image atlas(Width, Height);
    Blit(atlas, Head(d), Pixels(ZombiePart::Head));
    Blit(atlas, Torso(d), Pixels(ZombiePart::Torso));
    Blit(atlas, Pelvis(d), Pixels(ZombiePart::Pelvis));
    Blit(atlas, Arm(d), Pixels(ZombiePart::Arm));
    Blit(atlas, Legs(d), Pixels(ZombiePart::Legs));
    return atlas;
}

Platform::TextureId ZombieAtlas::Texture(Platform::TextureStore& textures, int size)
{
    size = ZombiePalette::Clamp(size);
    const std::string name = "zombie_skin_" + std::to_string(size + 1);
    if (const Platform::TextureId id = textures.FindByName(name); id != Platform::NoTexture) return id;
    return textures.Add(Generate(size), name);
}

} // namespace Veltmoor
