/*
 * Paints turrets, shells, backdrops and a crystal, and puts them into the texture store by name.
 * Crisp shapes go through ShapePainter, while soft lights, gradients and skylines write pixels
 * through local helpers; both work on the same Image, so the order of calls is the order of
 * layers. A backdrop has two layers: Far fills an opaque sky, Near leaves its image clear around
 * the silhouettes, and Thumbnail blends the second over the first. Backdrop positions are shares
 * of width and height, so one scene is painted at both sizes. Load walks fixed tables and paints
 * the names the store lacks.
 */
#include "content/art/SkinLooks.h"

#include "content/art/ShapePainter.h"
#include "content/art/TurretLook.h"
#include "platform/render/TextureStore.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Veltmoor
{

using Platform::Color;
using Platform::Image;
using Shape = ShapePainter;

namespace
{
constexpr float Pi = 3.14159265f;

// A cheap repeatable hash in 0..1, so the stars and windows of a backdrop stand still between runs.
float Hash(int i, int salt)
{
    // The large factor leaves fraction digits that look random, and subtracting the floor keeps
    // the result at 0 or above even when the sine is negative. Callers use neighbouring salts for
    // separate properties of the same item, so changing a salt rearranges the picture.
    const float s =
        std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.5453f;
    return s - std::floor(s);
}

void Over(Image& image, int x, int y, Color c)
{
    // Pixels outside the image are dropped here, which lets Glow run past the borders without
    // clipping its own loops. Colours with zero or negative alpha are dropped too, and the
    // aurora's first rows rely on that.
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height() || c.a <= 0) return;
    const Color under = image.Get(x, y);
    // Combined opacity of both layers: 0.5 over 0.5 gives 0.75. The mix below divides by it, so
    // colours stay unpremultiplied and a clear background adds no darkness.
    const float a = c.a + under.a * (1 - c.a);
    if (a <= 0) return;
    const auto mix = [&](float top, float bottom) { return (top * c.a + bottom * under.a * (1 - c.a)) / a; };
    image.Set(x, y, {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), a});
}

// A soft round light: full at its centre, gone at `radius`.
void Glow(Image& image, float cx, float cy, float radius, Color color)
{
    // The loops cover the square around the light; the radius test inside trims it to a disc.
    const int x0 = static_cast<int>(cx - radius), x1 = static_cast<int>(cx + radius) + 1;
    const int y0 = static_cast<int>(cy - radius), y1 = static_cast<int>(cy + radius) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
        {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) / radius;
            // The squared fade leaves a quarter of the alpha at half the radius. Without the d < 1
            // test the square would grow again beyond the rim.
            if (d < 1) Over(image, x, y, color.WithAlpha(color.a * (1 - d) * (1 - d)));
        }
}

void Gradient(Image& image, Color top, Color bottom)
{
    for (int y = 0; y < image.Height(); ++y)
    {
        // Dividing by the height minus one makes the last row exactly `bottom`, so the image needs
        // at least two rows. Pixels are replaced, not blended, so a gradient has to come before
        // anything else in the picture.
        const Color c =
            Color::Lerp(top, bottom, static_cast<float>(y) / static_cast<float>(image.Height() - 1));
        for (int x = 0; x < image.Width(); ++x)
            image.Set(x, y, c);
    }
}

void Stars(Image& image, int count, int salt, float maxV, Color tint)
{
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    for (int i = 0; i < count; ++i)
    {
        // Each star takes four hashes, from `salt` to `salt + 3`: x, y, size and brightness.
        // `maxV` limits how far down the stars reach, as a share of the height.
        const float x = Hash(i, salt) * w, y = Hash(i, salt + 1) * h * maxV;
        // At a width of 270 the size runs from 0.8 to 2.2 pixels. The lower limit matters in
        // narrow thumbnails, where the scaled size could fall to about 0.36 and the star would all
        // but vanish.
        const float size = std::max(0.8f, w / 270.0f * (0.8f + Hash(i, salt + 2) * 1.4f));
        // Brightness fades with depth: up to 0.95 at the top, and 0.35 where the stars end.
        Glow(image, x, y, size * 2.2f,
             tint.WithAlpha(0.35f + 0.6f * Hash(i, salt + 3) * (1 - y / (h * maxV))));
    }
}

// Where the ground's top edge meets the sky, as a share of the height from the top.
constexpr float Horizon = 0.896f;

// Filled silhouette under `top(u)` (a share of the height from the top), from there down to the horizon.
void Skyline(Image& image, const std::function<float(float)>& top, Color color)
{
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    for (int x = 0; x < image.Width(); ++x)
    {
        const float t = top((static_cast<float>(x) + 0.5f) / w) * h;
        // The fill runs down to the last row of the image, and the lower bound of 0 covers a top
        // above the image.
        for (int y = std::max(0, static_cast<int>(t)); y < image.Height(); ++y)
        {
            // Softens the top edge by the part of the row that is covered: with t = 100.3, row 100
            // gets 0.7 and row 101 gets 1.
            const float cover = std::clamp(static_cast<float>(y) + 1.0f - t, 0.0f, 1.0f);
            Over(image, x, y, color.WithAlpha(color.a * cover));
        }
    }
}

void Windows(Image& image, int count, int salt, float minV, Color color)
{
    ShapePainter p(image);
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    for (int i = 0; i < count; ++i)
    {
        const float x = (0.06f + Hash(i, salt) * 0.88f) * w;
        // Keeps the centres between `minV` and a little above the horizon: with 0.72 they fall
        // between 0.72 and 0.876 of the height.
        const float y = (minV + Hash(i, salt + 1) * (Horizon - minV - 0.02f)) * h;
        p.Fill(Shape::RoundedBox(x, y, w * 0.011f, h * 0.008f, 1), color);
    }
}

// The ruined town: blocks of houses, some with pitched roofs, a broken spire.
float TownTop(float u)
{
    // Neighbouring houses overlap by 0.02 of the width, so no slit of sky opens between them. When
    // editing the table, keep the ranges touching, since an uncovered u falls back to the horizon.
    const struct
    {
        float left, right, top;
        bool roof;
    } houses[] = {{0.0f, 0.13f, 0.73f, false}, {0.11f, 0.29f, 0.78f, true},  {0.27f, 0.39f, 0.68f, false},
                  {0.37f, 0.57f, 0.75f, true}, {0.55f, 0.68f, 0.71f, false}, {0.66f, 0.84f, 0.77f, true},
                  {0.82f, 1.0f, 0.74f, false}};
    float top = Horizon;
    for (const auto& hs : houses)
    {
        if (u < hs.left || u > hs.right) continue;
        float t = hs.top;
        if (hs.roof)
        {
            const float mid = (hs.left + hs.right) / 2, half = (hs.right - hs.left) / 2;
            // Smaller values are higher, so the ridge is subtracted. The house from 0.11 to 0.29
            // rises from 0.78 at its eaves to 0.74 at u = 0.2.
            t -= 0.04f * (1 - std::fabs(u - mid) / half);
        }
        // Where two houses overlap, the taller one wins.
        top = std::min(top, t);
    }
    return top;
}

// Towers broken off at ragged heights, with a fallen arch between two of them.
float RuinsTop(float u)
{
    // Low rubble between the towers, waving from 0.826 to 0.866 of the height; towers and arch can
    // just raise it, because each is joined with a minimum.
    float top = Horizon - 0.05f - 0.02f * std::sin(u * 9.0f);
    const struct
    {
        float centre, half, top;
    } towers[] = {{0.08f, 0.05f, 0.62f},
                  {0.3f, 0.07f, 0.66f},
                  {0.55f, 0.04f, 0.57f},
                  {0.78f, 0.06f, 0.64f},
                  {0.95f, 0.05f, 0.7f}};
    for (int i = 0; const auto& t : towers)
    {
        if (std::fabs(u - t.centre) < t.half)
        {
            // A jagged break: a few teeth across the top.
            const float teeth =
                std::fabs(std::sin((u - t.centre) / t.half * Pi * 2.5f + static_cast<float>(i)));
            // The sine makes five humps across a tower, and adding them lowers the edge by up to
            // 0.025. The tower's index shifts the phase, so the breaks differ from one tower to
            // the next.
            top = std::min(top, t.top + 0.025f * teeth);
        }
        ++i;
    }
    // A parabola with its highest point, 0.72, at u = 0.425, sinking to 0.77 at both ends. It
    // starts at 0.37, where the second tower stops.
    if (u > 0.37f && u < 0.48f) top = std::min(top, 0.72f + 0.05f * std::pow((u - 0.425f) / 0.055f, 2.0f));
    return top;
}

// The graveyard's hill; its crosses, stones and tree are painted on top.
float HillTop(float u)
{
    // The crest is at the middle, 0.841 of the height, and the sides lie at 0.886. Graveyard asks
    // the same function where to stand its crosses, stones and tree, so they follow the hill if
    // its shape changes.
    return Horizon - 0.045f * std::sin(u * Pi) - 0.01f;
}

void Graveyard(Image& image, Color color)
{
    Skyline(image, HillTop, color);
    ShapePainter p(image);
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    for (int i = 0; i < 7; ++i)
    {
        const float u = 0.07f + static_cast<float>(i) * 0.14f;
        // Two pixels below the hill's edge, so that the feet sink in and no sky shows under them
        // on the slope.
        const float x = u * w, ground = HillTop(u) * h + 2;
        // Even steps give four crosses and odd ones three stones, spread from u = 0.07 to 0.91.
        if (i % 2 == 0)
        {
            p.Fill(Shape::Segment(x, ground, x, ground - 0.07f * h, 0.012f * w), color);
            p.Fill(Shape::Segment(x - 0.025f * w, ground - 0.05f * h, x + 0.025f * w, ground - 0.05f * h,
                                  0.012f * w),
                   color);
        }
        else
            p.Fill(Shape::RoundedBox(x, ground - 0.015f * h, 0.022f * w, 0.02f * h, 0.02f * w), color);
    }
    // A bare tree: a trunk and three crooked branches.
    const float tx = 0.9f * w, ty = HillTop(0.9f) * h + 2;
    // The trunk leans left by 0.01 of the width; each branch starts on or near that line, so
    // moving the trunk means moving the branches with it.
    p.Fill(Shape::Segment(tx, ty, tx - 0.01f * w, ty - 0.2f * h, 0.022f * w), color);
    p.Fill(Shape::Segment(tx - 0.008f * w, ty - 0.12f * h, tx - 0.09f * w, ty - 0.19f * h, 0.01f * w), color);
    p.Fill(Shape::Segment(tx - 0.01f * w, ty - 0.17f * h, tx + 0.06f * w, ty - 0.25f * h, 0.009f * w), color);
    p.Fill(Shape::Segment(tx - 0.01f * w, ty - 0.2f * h, tx - 0.04f * w, ty - 0.27f * h, 0.008f * w), color);
}

// Snow-capped peaks in two ranges.
float PeaksTop(float u)
{
    // Two sines of different pitch keep the peaks from repeating evenly. The result stays between
    // 0.67 and 0.79 of the height.
    const float far = 0.7f + 0.06f * std::fabs(std::sin(u * 7.0f + 0.8f)) + 0.03f * std::sin(u * 23.0f);
    return std::min(Horizon, far);
}
float NearPeaksTop(float u)
{
    // Stays between 0.78 and 0.85, lower than most of the far range, so the far peaks rise behind
    // it. The sharp tips are where the sine crosses zero.
    return std::min(Horizon, 0.78f + 0.07f * std::fabs(std::sin(u * 4.4f + 2.0f)));
}

Color Hex(std::uint32_t rgb, float a = 1)
{
    return Color::Hex(rgb, a);
}
} // namespace

Image SkinLooks::TurretIcon(Color body, Chassis chassis)
{
    Image image(128, 128);
    ShapePainter p(image);
    const Color dark = TurretLook::DarkParts;
    // Barrel first: the dome covers its foot.
    p.Body(Shape::RoundedBox(64, 34, 9, 28, 6), {TurretLook::Barrel, 2.5f, 44});
    p.Body(Shape::RoundedBox(64, 12, 12, 6, 3), {dark, 2.0f});
    // The dome covers rows 48 to 108 and so hides the last 14 rows of the barrel, which ends at
    // 62. The chassis below is painted over the dome's lower edge in turn.
    p.Body(Shape::Ellipse(64, 78, 44, 30), {body, 3.0f, 84});
    p.Fill(Shape::Circle(64, 70, 8), dark);
    switch (chassis)
    {
    case Chassis::Tracks:
        p.Body(Shape::RoundedBox(64, 108, 54, 13, 12), {dark, 2.5f});
        for (int i = 0; i < 5; ++i)
            p.Fill(Shape::Circle(24.0f + static_cast<float>(i) * 20, 108, 6), dark.Shade(1.8f));
        break;
    case Chassis::Hover:
        p.Body(Shape::RoundedBox(64, 104, 50, 8, 8), {dark, 2.0f});
        for (const float x : {44.0f, 84.0f})
        {
            // Glow writes straight into the image that `p` also paints, so the halo has to come
            // before the flame's core to stay behind it.
            Glow(image, x, 118, 14, TurretLook::FlameGlow);
            p.Fill(Shape::Ellipse(x, 116, 5, 8), TurretLook::FlameCore);
        }
        break;
    case Chassis::Wheels:
        p.Body(Shape::RoundedBox(64, 100, 54, 7, 6), {dark, 2.0f});
        for (const float x : {30.0f, 64.0f, 98.0f})
        {
            // The wheels follow the bar because their tops, from row 97, overlap it down to row
            // 107.
            p.Body(Shape::Circle(x, 111, 14), {dark, 2.0f});
            p.Fill(Shape::Circle(x, 111, 5), TurretLook::Barrel);
        }
        break;
    }
    return image;
}

Image SkinLooks::ShellCore(Color core, Color rim)
{
    // The same pixel size as ShellLook's core, 0.2 x 0.5 units at 100 pixels each, so both kinds
    // of picture have the same proportions.
    Image image(20, 50);
    ShapePainter p(image);
    p.Fill(Shape::RoundedBox(10, 25, 9, 24, 9), rim);
    // Each capsule is 3 pixels narrower per side than the one before. The centres differ by a
    // pixel or two, so the rims are not even from top to bottom.
    p.Fill(Shape::RoundedBox(10, 26, 6, 19, 6), core);
    p.Fill(Shape::RoundedBox(10, 24, 3, 13, 3), Color::Lerp(core, Color::White(), 0.7f));
    return image;
}

Image SkinLooks::ShellIcon(Color core, Color rim)
{
    Image image(96, 96);
    // The halo goes in first so that the shell lies over it, and its radius of 46 ends just inside
    // the 96-pixel square.
    Glow(image, 48, 48, 46, rim.WithAlpha(0.8f));
    ShapePainter p(image);
    // Tilted up and to the right, as if just fired.
    p.Fill(Shape::Segment(30, 68, 66, 28, 26), rim);
    p.Fill(Shape::Segment(32, 66, 64, 30, 17), core);
    p.Fill(Shape::Segment(36, 61, 61, 33, 7), Color::Lerp(core, Color::White(), 0.7f));
    return image;
}

Image SkinLooks::Far(Backdrop backdrop, int width, int height)
{
    Image image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    switch (backdrop)
    {
    case Backdrop::NightTown:
        Gradient(image, Hex(0x141A2E), Hex(0x27305A));
        Stars(image, 26, 3, 0.6f, Hex(0xFFF6D5));
        Glow(image, 0.805f * w, 0.27f * h, 0.13f * w, Hex(0xFFF6D5, 0.25f));
        ShapePainter(image).Fill(Shape::Circle(0.805f * w, 0.27f * h, 0.055f * w), Hex(0xF4E8C0));
        ShapePainter(image).Fill(Shape::Circle(0.79f * w, 0.262f * h, 0.012f * w), Hex(0xE0D2A4));
        break;
    case Backdrop::DuskRuins:
        Gradient(image, Hex(0x1B1636), Hex(0x6E3A5E));
        // The warm light grows steeply toward the bottom: about 0.12 alpha at three quarters of
        // the height and nearly 0.55 at the last row.
        for (int y = height / 2; y < height; ++y) // the last of the light along the horizon
            for (int x = 0; x < width; ++x)
                Over(image, x, y,
                     Hex(0xE0795A, 0.55f * std::pow((static_cast<float>(y) / h - 0.5f) / 0.5f, 2.2f)));
        Stars(image, 14, 11, 0.35f, Hex(0xFFE7D0));
        Glow(image, 0.3f * w, 0.74f * h, 0.3f * w, Hex(0xFF9A5A, 0.45f));
        ShapePainter(image).Fill(Shape::Circle(0.3f * w, 0.74f * h, 0.09f * w), Hex(0xFFB27A));
        break;
    case Backdrop::BloodMoon:
        Gradient(image, Hex(0x10060E), Hex(0x3A0F22));
        Stars(image, 20, 21, 0.55f, Hex(0xFFD0D0));
        Glow(image, 0.5f * w, 0.33f * h, 0.34f * w, Hex(0xFF3B3B, 0.35f));
        ShapePainter(image).Fill(Shape::Circle(0.5f * w, 0.33f * h, 0.16f * w), Hex(0xA82C38));
        // The ranges keep each crater inside the disc: at 270 x 480 the farthest edge is about 34
        // pixels from the moon's centre, and the moon's radius is 43.
        for (int i = 0; i < 6; ++i) // the craters
            ShapePainter(image).Fill(Shape::Circle((0.44f + 0.12f * Hash(i, 5)) * w,
                                                   (0.29f + 0.08f * Hash(i, 6)) * h,
                                                   (0.012f + 0.02f * Hash(i, 7)) * w),
                                     Hex(0x86202C));
        break;
    case Backdrop::AuroraPeaks:
        Gradient(image, Hex(0x061420), Hex(0x123A4A));
        Stars(image, 30, 31, 0.65f, Hex(0xE0FFF4));
        for (int band = 0; band < 3; ++band) // curtains of light waving across the sky
            for (int x = 0; x < width; ++x)
            {
                const float u = static_cast<float>(x) / w;
                const float centre = (0.22f + 0.1f * static_cast<float>(band) +
                                      0.05f * std::sin(u * 6.0f + static_cast<float>(band) * 1.7f)) *
                                     h;
                const float reach = (0.08f + 0.03f * std::sin(u * 11.0f + static_cast<float>(band))) * h;
                const Color c = band == 1 ? Hex(0x56D8FF) : Hex(0x3FCF6E);
                for (int y = static_cast<int>(centre - reach); y < static_cast<int>(centre + reach * 0.4f);
                     ++y)
                {
                    // Runs from 0 at the curtain's top to 1 at its foot, since the curtain is
                    // `reach` above the centre and 0.4 of it below. The sine of t * Pi is zero at
                    // both ends, so neither shows a hard edge. Rounding the first row down can
                    // make t slightly negative, and Over then skips the pixel.
                    const float t = (static_cast<float>(y) - (centre - reach)) / (reach * 1.4f);
                    Over(image, x, y,
                         c.WithAlpha(0.28f * std::sin(t * Pi) * (0.6f + 0.4f * std::sin(u * 30.0f))));
                }
            }
        // Painted after the curtains, so the mountains cut off any light that reaches behind them.
        Skyline(image, PeaksTop, Hex(0x0F2A3A));
        break;
    }
    return image;
}

Image SkinLooks::Near(Backdrop backdrop, int width, int height)
{
    // The sky has to stay clear here, because Thumbnail blends this layer over Far pixel by pixel.
    Image image(width, height); // transparent
    switch (backdrop)
    {
    case Backdrop::NightTown:
        Skyline(image, TownTop, Hex(0x1D2444));
        Windows(image, 9, 41, 0.72f, Hex(0xF2C14E, 0.4f));
        break;
    case Backdrop::DuskRuins:
        Skyline(image, RuinsTop, Hex(0x24142F));
        Windows(image, 5, 51, 0.66f, Hex(0xFF9A5A, 0.45f));
        break;
    case Backdrop::BloodMoon:
        Graveyard(image, Hex(0x1A0A14));
        break;
    case Backdrop::AuroraPeaks:
        Skyline(image, NearPeaksTop, Hex(0x0A1B26));
        for (int x = 0; x < width; ++x) // snow down from the near peaks' tips to the snow line
        {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const float top = NearPeaksTop(u) * static_cast<float>(height);
            // Just the columns whose peak rises above 0.805 of the height get snow. Elsewhere the
            // loop starts at or below its end and paints nothing, so the snow forms separate caps.
            const float snowLine = 0.805f * static_cast<float>(height);
            for (int y = static_cast<int>(top); y < static_cast<int>(snowLine); ++y)
                Over(image, x, y, Hex(0xCFE6EF, 0.75f));
        }
        break;
    }
    return image;
}

Image SkinLooks::Thumbnail(Backdrop backdrop)
{
    // 120 x 213 keeps nearly the same proportions as the 270 x 480 layers, so moons stay where
    // they belong. The ground added at the end starts at row 190, which gets the lighter edge
    // tone.
    Image image = Far(backdrop, 120, 213);
    const Image near = Near(backdrop, 120, 213);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            Over(image, x, y, near.Get(x, y));
    // The ground strip, so the thumbnail reads as the playfield.
    for (int y = static_cast<int>(Horizon * 213); y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.Set(x, y, y == static_cast<int>(Horizon * 213) ? Hex(0x5B4B72) : Hex(0x3A2F4A));
    return image;
}

Image SkinLooks::Crystal()
{
    Image image(64, 64);
    ShapePainter p(image);
    // The weights form a vector of length about 1.01, so this is already nearly a distance in
    // pixels and needs no further scaling. The diamond reaches 22.5 pixels to each side and 29 up
    // and down.
    const auto diamond = [](float x, float y)
    { return (std::fabs(x - 32) * 0.8f + std::fabs(y - 32) * 0.62f) - 18; };
    p.Body(diamond, {Hex(0x56D8FF), 2.5f, 36});
    p.Fill([](float x, float y) { return (std::fabs(x - 27) + std::fabs(y - 24)) - 6; }, Hex(0xC8F1FF));
    return image;
}

void SkinLooks::Load(Platform::TextureStore& textures)
{
    const auto add = [&textures](const std::string& name, const std::function<Image()>& paint)
    {
        // The picture is painted inside this call or not at all. That is why the lambdas below may
        // hold references to table rows that live just as long as Load runs.
        if (textures.FindByName(name) == Platform::NoTexture) textures.Add(paint(), name);
    };
    const struct
    {
        const char* id;
        Color body;
        Chassis chassis;
    } turrets[] = {{"yellow", TurretLook::YellowBody, Chassis::Tracks},
                   {"pink", TurretLook::PinkBody, Chassis::Hover},
                   {"dark_blue", TurretLook::DarkBlueBody, Chassis::Wheels},
                   {"mint", MintBody, Chassis::Tracks},
                   {"crimson", CrimsonBody, Chassis::Hover},
                   {"violet", VioletBody, Chassis::Wheels}};
    for (const auto& t : turrets)
        add(std::string("skin_turret_") + t.id, [&t] { return TurretIcon(t.body, t.chassis); });
    const struct
    {
        const char* id;
        Color core, rim;
    } shells[] = {{"classic", Hex(0xFFF4B0), Hex(0xFFD36A)},
                  {"plasma", Hex(0xB8F4FF), Hex(0x56D8FF)},
                  {"ember", Hex(0xFFC27A), Hex(0xFF5A3C)},
                  {"toxic", Hex(0xD8FFB0), Hex(0x6BE04A)},
                  {"void", Hex(0xF0D8FF), Hex(0xA86BFF)},
                  // The VIP shell: a gold core in a crystal-blue rim.
                  {"royal", Hex(0xFFE27A), Hex(0x56D8FF)}};
    for (const auto& s : shells)
    {
        // One pair of colours feeds both the shell in play and its icon, so the two cannot drift
        // apart.
        add(std::string("skin_shell_") + s.id, [&s] { return ShellCore(s.core, s.rim); });
        add(std::string("skin_shell_icon_") + s.id, [&s] { return ShellIcon(s.core, s.rim); });
    }
    const struct
    {
        const char* id;
        Backdrop backdrop;
    } backgrounds[] = {{"night_town", Backdrop::NightTown},
                       {"dusk_ruins", Backdrop::DuskRuins},
                       {"blood_moon", Backdrop::BloodMoon},
                       {"aurora_peaks", Backdrop::AuroraPeaks}};
    for (const auto& b : backgrounds)
    {
        // Each backdrop is stored as three textures, told apart by the suffix; the id in the table
        // is part of the lookup name, so changing it changes the name under which the texture is
        // found.
        add(std::string("skin_bg_") + b.id + "_far", [&b] { return Far(b.backdrop, 270, 480); });
        add(std::string("skin_bg_") + b.id + "_near", [&b] { return Near(b.backdrop, 270, 480); });
        add(std::string("skin_bg_") + b.id + "_icon", [&b] { return Thumbnail(b.backdrop); });
    }
    add("skin_crystal", &Crystal);
}

} // namespace Veltmoor
