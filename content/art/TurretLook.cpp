/*
 * Paints the turret's parts as separate images and hands out their texture ids. A painter sizes
 * its canvas from a world size in the header, then lays shapes down in pixels, with y growing
 * downward and later shapes covering earlier ones, so the order of the calls is part of the
 * picture. Many offsets are plain pixel numbers that do not follow when a size constant changes.
 * Load and LoadBody ask the texture store for a name first and run a painter only when nothing is
 * found.
 */
#include "content/art/TurretLook.h"

#include "content/art/ShapePainter.h"
#include "content/art/ShellLook.h"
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
constexpr Color bogie = Color::Hex(0x4A5063);
constexpr Color treadTooth = Color::Hex(0x444A5A);

// Rounds instead of truncating, so a product that float error leaves just under a whole number
// does not cost a pixel: 0.86 units gives 86.
int Pixels(float units)
{
    return static_cast<int>(std::lround(units * TurretLook::PixelsPerUnit));
}

Image Canvas(Platform::Vector2 size)
{
    return Image(Pixels(size.x), Pixels(size.y));
}

// Distances are negative inside a shape, so the smaller of the two is negative wherever either
// shape covers the point. The closure owns both functions, which lets callers pass temporaries.
Shape::Distance Union(Shape::Distance a, Shape::Distance b)
{
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

/// A stroke from (ax, ay), `ra` pixels thick there, tapering to `rb` at (bx, by): flames and rays.
Shape::Distance Taper(float ax, float ay, float ra, float bx, float by, float rb)
{
    return [=](float x, float y)
    {
        // A circle swept along the stroke with a linearly changing radius: close enough for soft glowing
        // edges, as the taper is gentle.
        const float dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        // t is the nearest point's place along the stroke, 0 at a and 1 at b; the clamp rounds off
        // both ends. A stroke of no length would divide by zero, so it stays at t = 0 and becomes
        // a circle of radius ra. Halfway between radii 13 and 2.5 the edge lies 7.75 pixels from
        // the centre line.
        const float t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - (ra + (rb - ra) * t);
    };
}
} // namespace

Image TurretLook::Body(Color fill)
{
    Image image = Canvas(BodySize);
    ShapePainter p(image);
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    const float cx = w / 2;
    // A dome on a wide skirt: the shoulders step in where the dome meets the skirt.
    const Shape::Distance hull = Union(Shape::RoundedBox(cx, h - 20, w / 2 - 3, 17, 8),
                                       Shape::Ellipse(cx, h - 34, w * 0.37f, h * 0.5f - 4));
    p.Body(hull, {fill, 3.0f, h * 0.62f});
    const Color rim = Shape::OutlineOf(fill);
    // The skirt's seam and its rivets.
    p.Fill(Shape::Segment(8, h - 36, w - 8, h - 36, 2.0f), rim);
    for (const float x : {16.0f, w - 16.0f, cx - 30, cx + 30})
        p.Fill(Shape::Circle(x, h - 22, 2.6f), rim);
    // A vision slit with a glint, so the dome reads as a turret, not a bell.
    p.Body(Shape::RoundedBox(cx, h - 46, 20, 4.5f, 4), {DarkParts, 1.5f, 1e9f, false});
    p.Fill(Shape::RoundedBox(cx - 10, h - 47, 5, 1.4f, 1.4f), FlameCore.WithAlpha(0.85f));
    // The mantlet the barrel leaves from.
    p.Body(Shape::Circle(cx, h - MantletHeight * PixelsPerUnit, 13), {DarkParts, 2.0f, 1e9f, true});
    // MantletHeight is measured up from the bottom edge while y runs down, hence the subtraction:
    // 0.7 units is 70 pixels, which puts the centre at y = 16 on the 86-pixel canvas. The turret's
    // layout relies on the same constant, so the two move together.
    p.Fill(Shape::Circle(cx, h - MantletHeight * PixelsPerUnit, 6), Barrel.Shade(0.7f));
    return image;
}

Image TurretLook::BarrelImage()
{
    Image image = Canvas(BarrelSize);
    ShapePainter p(image);
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    const float cx = w / 2;
    p.Body(Shape::RoundedBox(cx, h / 2 + 6, w / 2 - 4, h / 2 - 6, 4), {Barrel, 2.5f, 1e9f, true});
    // The shaded side gives the tube its roundness.
    p.Fill(Shape::RoundedBox(cx + 5, h / 2 + 8, 3, h / 2 - 14, 2), Barrel.Shade(0.78f).WithAlpha(0.8f));
    // Cooling rings and the dark muzzle brake at the tip.
    for (const float y : {34.0f, 44.0f})
        p.Fill(Shape::Segment(cx - 8, y, cx + 8, y, 2.0f), Shape::OutlineOf(Barrel));
    // The muzzle is at the top of the picture. The brake reaches down to y = 19 and the tube
    // starts at y = 12, so painting the brake last hides the tube's end and leaves no gap.
    p.Body(Shape::RoundedBox(cx, 10, w / 2 - 1, 9, 3), {DarkParts, 2.0f, 1e9f, true});
    return image;
}

Image TurretLook::Tracks()
{
    Image image = Canvas(TracksSize);
    ShapePainter p(image);
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    p.Body(Shape::RoundedBox(w / 2, h / 2, w / 2 - 2, h / 2 - 2, h / 2 - 2),
           {DarkParts, 2.5f, h * 0.6f, true});
    // Tread teeth along the top and the bottom run.
    for (float x = 24; x < w - 20; x += 12)
    {
        // On the 170-pixel canvas x runs from 24 to 144, which gives 11 teeth on both runs and
        // keeps them off the rounded ends.
        p.Fill(Shape::Segment(x, 4.5f, x + 3, 4.5f, 2.4f), treadTooth);
        p.Fill(Shape::Segment(x, h - 4.5f, x + 3, h - 4.5f, 2.4f), treadTooth);
    }
    const int count = 4;
    for (int i = 0; i < count; ++i)
    {
        // Spreads the bogies evenly with the outer two 30 pixels from the sides: x = 30, 66.7,
        // 103.3 and 140. Dividing by count - 1 needs at least two bogies.
        const float x = 30 + (w - 60) * static_cast<float>(i) / (count - 1);
        p.Body(Shape::Circle(x, h / 2, 13), {bogie, 2.0f, h / 2 + 4, true});
        p.Fill(Shape::Circle(x, h / 2, 4.5f), Barrel.Shade(0.85f));
    }
    return image;
}

Image TurretLook::Wheel()
{
    Image image = Canvas(WheelSize);
    ShapePainter p(image);
    // Half the width serves as the centre on both axes, which holds only while WheelSize is
    // square.
    const float c = static_cast<float>(image.Width()) / 2;
    p.Body(Shape::Circle(c, c, c - 1.5f), {DarkParts, 2.5f, 1e9f, false});
    // Tread notches on the tyre and three spokes on the rim: what shows the wheel turning.
    for (int i = 0; i < 10; ++i)
    {
        // A tenth of a full turn in radians. The notches span radii 19 to 22.5 on a tyre of radius
        // 23.5, clear of the rim painted later at radius 15.
        const float a = static_cast<float>(i) * 0.6283185f;
        p.Fill(Shape::Segment(c + std::cos(a) * (c - 6), c + std::sin(a) * (c - 6),
                              c + std::cos(a) * (c - 2.5f), c + std::sin(a) * (c - 2.5f), 2.6f),
               treadTooth);
    }
    p.Body(Shape::Circle(c, c, c * 0.6f), {Barrel, 2.0f, c + 4, true});
    for (int i = 0; i < 3; ++i)
    {
        // A third of a turn between spokes. With ten notches and three spokes the whole pattern
        // repeats only after a full turn.
        const float a = static_cast<float>(i) * 2.0943951f + 0.5f;
        p.Fill(Shape::Segment(c, c, c + std::cos(a) * c * 0.5f, c + std::sin(a) * c * 0.5f, 4.0f),
               Barrel.Shade(0.62f));
    }
    // The hub goes on last to cover the point where the spokes meet.
    p.Fill(Shape::Circle(c, c, 4.5f), DarkParts);
    return image;
}

Image TurretLook::Mudguard()
{
    Image image = Canvas(MudguardSize);
    ShapePainter p(image);
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    p.Body(Shape::RoundedBox(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 8), {DarkParts, 2.5f, h * 0.6f, true});
    for (const float x : {14.0f, w - 14.0f})
        p.Fill(Shape::Circle(x, h / 2, 2.6f), treadTooth.Shade(1.4f));
    return image;
}

Image TurretLook::HoverPod()
{
    Image image = Canvas(HoverPodSize);
    ShapePainter p(image);
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    p.Body(Shape::RoundedBox(w / 2, h / 2 - 3, w / 2 - 2, h / 2 - 5, 10), {DarkParts, 2.5f, h * 0.5f, true});
    for (const float side : {-1.0f, 1.0f})
    {
        // The nozzles sit 40 pixels either side of the middle, at x = 38 and 118. Flames placed by
        // NozzleOffsetX line up only while this uses the same constant.
        const float x = w / 2 + side * NozzleOffsetX * PixelsPerUnit;
        p.Body(Shape::RoundedBox(x, h - 7, 13, 6, 3), {bogie, 2.0f, 1e9f, true});
        p.Fill(Shape::RoundedBox(x, h - 3, 9, 2, 2), FlameGlow);
    }
    return image;
}

Image TurretLook::Flame(bool big)
{
    Image image = Canvas(FlameSize);
    ShapePainter p(image);
    const float cx = static_cast<float>(image.Width()) / 2;
    const float length = (big ? BigFlameLength : SmallFlameLength) * PixelsPerUnit;
    const float r = big ? 13.0f : 10.0f;
    // Three layers from the outside in, each shorter and narrower than the one before, so the
    // outer colours stay visible around the core. The round tip ends half a pixel short of the
    // length: centre at length - 3 plus radius 2.5, so 59.5 for the big flame and 29.5 for the
    // small one.
    p.Fill(Taper(cx, r + 1, r, cx, length - 3, 2.5f), FlameGlow.WithAlpha(0.9f));
    p.Fill(Taper(cx, r + 1, r * 0.62f, cx, length * 0.72f, 1.8f), Color::Hex(0xFFD86A));
    p.Fill(Taper(cx, r * 0.8f, r * 0.34f, cx, length * 0.45f, 1.2f), FlameCore);
    return image;
}

Image TurretLook::MuzzleFlash()
{
    Image image = Canvas(FlashSize);
    ShapePainter p(image);
    const float c = static_cast<float>(image.Width()) / 2;
    // Long rays up and to the sides of the shot, short ones back toward the barrel.
    const struct
    {
        float angle, length, width;
    } rays[] = {
        {-1.5708f, 0.96f, 9}, {-0.95f, 0.7f, 7}, {-2.19f, 0.7f, 7}, {-0.25f, 0.5f, 6}, {-2.89f, 0.5f, 6}};
    // Negative angles point up because y grows downward. The longest ray ends 30.7 pixels from the
    // centre, and its tip radius of 1 still fits the 32 pixels available.
    for (const auto& ray : rays)
        p.Fill(Taper(c, c, ray.width / 2, c + std::cos(ray.angle) * ray.length * c,
                     c + std::sin(ray.angle) * ray.length * c, 1.0f),
               FlameGlow);
    // The discs follow the rays to hide the seams where they meet.
    p.Fill(Shape::Circle(c, c, c * 0.34f), FlameGlow.WithAlpha(0.95f));
    p.Fill(Shape::Circle(c, c, c * 0.2f), FlameCore);
    return image;
}

TurretLook::Textures TurretLook::Load(Platform::TextureStore& textures)
{
    // The painter is passed as a callable and runs only when the name is missing, so a scene
    // reload costs lookups and no painting.
    auto get = [&textures](const char* part, auto paint)
    {
        const std::string name = std::string("turret_") + part;
        if (const Platform::TextureId id = textures.FindByName(name); id != Platform::NoTexture) return id;
        return textures.Add(paint(), name);
    };
    Textures t{};
    t.yellowBody = get("body_yellow", [] { return Body(YellowBody); });
    t.pinkBody = get("body_pink", [] { return Body(PinkBody); });
    t.darkBlueBody = get("body_dark_blue", [] { return Body(DarkBlueBody); });
    t.barrel = get("barrel", &BarrelImage);
    t.tracks = get("tracks", &Tracks);
    t.wheel = get("wheel", &Wheel);
    t.mudguard = get("mudguard", &Mudguard);
    t.hoverPod = get("hover_pod", &HoverPod);
    t.smallFlame = get("flame_small", [] { return Flame(false); });
    t.bigFlame = get("flame_big", [] { return Flame(true); });
    t.muzzleFlash = get("muzzle_flash", &MuzzleFlash);
    // The laser is the turret's, drawn in the shells' colours.
    if (t.laserBeam = textures.FindByName("laser_beam"); t.laserBeam == Platform::NoTexture)
        t.laserBeam = textures.Add(ShellLook::LaserBeam(), "laser_beam");
    return t;
}

// Only the name decides what is found: if it is already stored, that picture comes back and fill
// is ignored. The prefix matches the one Load builds, so the name "yellow" shares its texture with
// yellowBody. A new colour therefore needs a new name.
Platform::TextureId TurretLook::LoadBody(Platform::TextureStore& textures, Platform::Color fill,
                                         const std::string& name)
{
    const std::string textureName = "turret_body_" + name;
    if (const Platform::TextureId id = textures.FindByName(textureName); id != Platform::NoTexture) return id;
    return textures.Add(Body(fill), textureName);
}

} // namespace Veltmoor
