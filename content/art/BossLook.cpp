/*
 * Paints the bosses and their shell at pixel sizes taken from the world sizes, through a
 * ShapePainter laid over a fresh Image. Shapes are distance functions, which the local helpers
 * build and join. Paint goes on back to front, so the order of calls decides what hides what:
 * horns, wings and spikes come before the body, eyes after it. The open and closed pictures differ
 * only in the eyes, so swapping them reads as a blink.
 */
#include "content/art/BossLook.h"

#include "content/art/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Veltmoor
{

using Platform::Color;
using Platform::Image;
using Shape = ShapePainter;

namespace
{
constexpr Color eyeWhite = Color::Hex(0xFFF6D5);
constexpr Color pupil = Color::Hex(0x1B1B1B);
constexpr Color dark = Color::Hex(0x2B2F3A);
constexpr Color danger = Color::Hex(0xFF3B3B);

// Rounds to the nearest pixel instead of truncating, so a float product that lands just under a
// whole number does not lose a pixel.
int Pixels(float units)
{
    return static_cast<int>(std::lround(units * BossLook::PixelsPerUnit));
}

Shape::Distance Union(Shape::Distance a, Shape::Distance b)
{
    // The smaller distance wins, so a point inside either shape is inside the union. The lambda
    // owns both functions, as the arguments are gone by the time it is called.
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

/// A triangle (horn, spike) from a wide base at (ax, ay)-(bx, by) to its tip (tx, ty), as a distance that
/// is exact enough near the edges for soft outlines.
Shape::Distance Triangle(float ax, float ay, float bx, float by, float tx, float ty)
{
    return [=](float x, float y)
    {
        // Signed distance from (x, y) to the line through p and q; the sign tells the side. It
        // divides by the edge's length, so no two corners of the triangle may coincide.
        const auto edge = [&](float px, float py, float qx, float qy)
        {
            const float dx = qx - px, dy = qy - py;
            const float len = std::hypot(dx, dy);
            return ((x - px) * dy - (y - py) * dx) / len;
        };
        // Winding-independent: inside where all three signed edges agree.
        const float e1 = edge(ax, ay, bx, by), e2 = edge(bx, by, tx, ty), e3 = edge(tx, ty, ax, ay);
        // Inside, all three values are negative for one winding and positive for the other, so the
        // smaller of the two maxima is negative only there. For corners (0, 0), (10, 0), (5, 10)
        // and the point (5, 2) the edges give -2, -3.58 and -3.58: inside is -2, outside is 3.58,
        // and the result is -2, the depth from the base.
        const float inside = std::max({e1, e2, e3});
        const float outside = std::max({-e1, -e2, -e3});
        return std::min(inside, outside);
    };
}

// lookY moves the pupil and its highlight down together. At r = 40 and lookY = 10 the pupil's
// radius is 19.2 and it reaches 29.2 from the centre, so it stays within the white.
void Eye(ShapePainter& p, float cx, float cy, float r, float lookY)
{
    p.Body(Shape::Circle(cx, cy, r), {eyeWhite, 3.0f, 1e9f, false});
    p.Fill(Shape::Circle(cx, cy + lookY, r * 0.48f), pupil);
    p.Fill(Shape::Circle(cx - r * 0.22f, cy + lookY - r * 0.22f, r * 0.14f), Color::White());
}

// The lid takes the same circle as Eye, so a blink leaves the eye's outline in place.
void ClosedEye(ShapePainter& p, float cx, float cy, float r, Color fill)
{
    p.Body(Shape::Circle(cx, cy, r), {fill.Shade(0.8f), 3.0f, 1e9f, false});
    p.Fill(Shape::Segment(cx - r * 0.8f, cy + r * 0.1f, cx + r * 0.8f, cy + r * 0.1f, 5.0f), pupil);
}
} // namespace

Image BossLook::First(bool eyesOpen)
{
    Image image(Pixels(FirstSize.x), Pixels(FirstSize.y));
    ShapePainter p(image);
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    const float cx = w / 2;
    // Horns first, so the skull's outline cuts across their roots.
    p.Body(Triangle(cx - 120, 80, cx - 60, 60, cx - 160, 8), {Color::Hex(0xF2E6C8), 3.0f, 1e9f, false});
    p.Body(Triangle(cx + 60, 60, cx + 120, 80, cx + 160, 8), {Color::Hex(0xF2E6C8), 3.0f, 1e9f, false});
    // Cranium and jaw are joined before painting; as two bodies, the second's outline would cut
    // across the first.
    const Shape::Distance skull = Union(Shape::Ellipse(cx, h * 0.45f, w * 0.42f, h * 0.36f),
                                        Shape::RoundedBox(cx, h * 0.72f, w * 0.26f, h * 0.18f, 30));
    p.Body(skull, {FirstFill, 4.0f, h * 0.6f});
    for (const float x : {cx - 62, cx + 62})
        if (eyesOpen)
            Eye(p, x, h * 0.44f, 40, 10);
        else
            ClosedEye(p, x, h * 0.44f, 40, FirstFill);
    // A jagged grin and the two gun muzzles that hang below it.
    p.Body(Shape::RoundedBox(cx, h * 0.74f, 78, 20, 10), {dark, 2.5f, 1e9f, false});
    for (int i = 0; i < 5; ++i)
    {
        // With cx at 180 the teeth are centred at 116, 148, 180, 212 and 244, each 24 wide with 8
        // between them.
        const float x = cx - 64 + static_cast<float>(i) * 32;
        p.Fill(Triangle(x - 12, h * 0.74f - 20, x + 12, h * 0.74f - 20, x, h * 0.74f - 2), eyeWhite);
    }
    for (const float x : {cx - 110, cx + 110})
        p.Body(Shape::RoundedBox(x, h - 26, 20, 24, 8), {dark, 2.5f, 1e9f, true});
    return image;
}

Image BossLook::Second(bool eyesOpen)
{
    Image image(Pixels(SecondSize.x), Pixels(SecondSize.y));
    ShapePainter p(image);
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    const float cx = w / 2;
    // Swept wings behind a heavy hull.
    p.Body(Triangle(cx - 60, h * 0.3f, cx - 60, h * 0.7f, 8, h * 0.2f), {SecondFill.Shade(0.75f), 3.0f});
    // Mirrored corners in the same order wind the other way round, which Triangle accepts.
    p.Body(Triangle(cx + 60, h * 0.3f, cx + 60, h * 0.7f, w - 8, h * 0.2f), {SecondFill.Shade(0.75f), 3.0f});
    p.Body(Shape::RoundedBox(cx, h * 0.48f, w * 0.3f, h * 0.34f, 44), {SecondFill, 4.0f, h * 0.58f});
    // Armour plates and rivets.
    p.Fill(Shape::Segment(cx - w * 0.26f, h * 0.74f, cx + w * 0.26f, h * 0.74f, 3.0f),
           Shape::OutlineOf(SecondFill));
    for (const float x : {cx - 90, cx - 45, cx + 45, cx + 90})
        p.Fill(Shape::Circle(x, h * 0.8f, 4.0f), Shape::OutlineOf(SecondFill));
    // One great eye with a red iris, the kind's mark.
    if (eyesOpen)
    {
        p.Body(Shape::Ellipse(cx, h * 0.42f, 70, 52), {eyeWhite, 3.5f, 1e9f, false});
        p.Fill(Shape::Circle(cx, h * 0.46f, 30), danger);
        p.Fill(Shape::Circle(cx, h * 0.46f, 15), pupil);
        p.Fill(Shape::Circle(cx - 10, h * 0.42f, 6), Color::White());
    }
    else
    {
        p.Body(Shape::Ellipse(cx, h * 0.42f, 70, 52), {SecondFill.Shade(0.8f), 3.5f, 1e9f, false});
        p.Fill(Shape::Segment(cx - 58, h * 0.44f, cx + 58, h * 0.44f, 6.0f), pupil);
    }
    for (const float x : {cx - 130, cx, cx + 130})
        p.Body(Shape::RoundedBox(x, h - 24, 18, 22, 7), {dark, 2.5f, 1e9f, true});
    return image;
}

Image BossLook::Third(bool eyesOpen)
{
    // The 1.25 leaves room for the spikes beyond the ball: 2 * 1.3 * 1.25 * 100 gives a side of
    // 325, while r is 130.
    const int side = Pixels(2.0f * ThirdRadius * 1.25f);
    Image image(side, side);
    ShapePainter p(image);
    const float c = static_cast<float>(side) / 2;
    const float r = ThirdRadius * PixelsPerUnit;
    // Eight spikes around the ball: the spin reads from them.
    for (int i = 0; i < 8; ++i)
    {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        const float ca = std::cos(a), sa = std::sin(a);
        // The base corners lie hypot(106.6, 36.4), about 113, from the centre, hidden under the
        // ball of radius 117 painted afterwards. The tip stops 3 pixels short of the image edge to
        // leave room for the outline.
        const float base = r * 0.82f, tip = c - 3;
        const float bw = r * 0.28f;
        p.Body(Triangle(c + ca * base - sa * bw, c + sa * base + ca * bw, c + ca * base + sa * bw,
                        c + sa * base - ca * bw, c + ca * tip, c + sa * tip),
               {Color::Hex(0xF2E6C8), 3.0f, 1e9f, false});
    }
    p.Body(Shape::Circle(c, c, r * 0.9f), {ThirdFill, 4.0f, c + r * 0.2f});
    if (eyesOpen)
    {
        Eye(p, c - r * 0.34f, c - r * 0.12f, r * 0.26f, 0.0f);
        Eye(p, c + r * 0.34f, c - r * 0.12f, r * 0.26f, 0.0f);
    }
    else
    {
        ClosedEye(p, c - r * 0.34f, c - r * 0.12f, r * 0.26f, ThirdFill);
        ClosedEye(p, c + r * 0.34f, c - r * 0.12f, r * 0.26f, ThirdFill);
    }
    p.Body(Shape::Ellipse(c, c + r * 0.42f, r * 0.3f, r * 0.12f), {dark, 2.5f, 1e9f, false});
    return image;
}

Image BossLook::Shell()
{
    Image image(Pixels(ShellSize.x), Pixels(ShellSize.y));
    ShapePainter p(image);
    const float w = static_cast<float>(image.Width());
    // Both centre coordinates come from the width, so ShellSize has to stay square.
    p.Body(Shape::Circle(w / 2, w / 2, w / 2 - 3), {ShellGlow, 3.0f, 1e9f, false});
    p.Fill(Shape::Circle(w / 2, w / 2, w / 4), ShellCore);
    return image;
}

} // namespace Veltmoor
