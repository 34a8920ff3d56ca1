/*
 * Paints each picture one shape over another into a new Image, so within a function the order of
 * calls is the depth order, and moving a call changes what hides what. Two local helpers add
 * shapes that ShapePainter does not offer: a rhombus and the union of two shapes. The painting
 * functions share no state and return their image by value. Register ties them to the store: it
 * looks each name up and paints just those it does not find.
 */
#include "content/art/RewardCaseLook.h"

#include "content/art/ShapePainter.h"
#include "platform/render/TextureStore.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

using Platform::Color;
using P = ShapePainter;

namespace
{
const Color chest = Color::Hex(0x3B82F6);
const Color band = Color::Hex(0xFFCC33);
const Color crystal = Color::Hex(0x56D8FF);
const Color deep = Color::Hex(0x2A7BD4);

// A diamond: the distance to the rhombus with half-diagonals rx, ry around (cx, cy).
P::Distance Diamond(float cx, float cy, float rx, float ry)
{
    // The scaled sum is 1 on the edge, so subtracting 1 makes the inside negative; rx and ry must
    // not be zero. Multiplying by the smaller half-diagonal turns it into rough pixels, and 0.7 is
    // close to 1/sqrt(2), the exact factor when rx equals ry. For (100, 100, 10, 13) the centre
    // gives -7, where the true distance is about -7.9.
    return [=](float x, float y)
    {
        const float d = std::abs(x - cx) / rx + std::abs(y - cy) / ry - 1;
        return d * std::min(rx, ry) * 0.7f;
    };
}

P::Distance Union(P::Distance a, P::Distance b)
{
    // The smaller distance is negative wherever either shape covers the point, so Body outlines
    // the joined silhouette and not each part. Both functions are moved into the result, which
    // therefore outlives the arguments.
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
} // namespace

Platform::Image RewardCaseLook::Case(bool open)
{
    Platform::Image image(200, 180);
    P p(image);
    // Soft shadow under the chest.
    p.Fill(P::Ellipse(100, 168, 84, 10), Color(0, 0, 0, 0.3f));
    if (open)
    {
        // The lid thrown back, and the light of the prize pouring out.
        p.Body(P::RoundedBox(100, 40, 82, 26, 14), {chest.Shade(0.85f), 3, 1e9f});
        p.Fill(P::RoundedBox(100, 40, 10, 26, 2), band.Shade(0.9f));
        p.Fill(P::Ellipse(100, 82, 90, 40), Color::Hex(0xFFF2A8, 0.35f));
        p.Fill(P::Ellipse(100, 86, 60, 24), Color::Hex(0xFFF4B0, 0.7f));
    }
    // The body spans rows 72 to 164 and goes over the open lid's glow, so the light seems to rise
    // from inside; its lower shade starts at row 130.
    p.Body(P::RoundedBox(100, 118, 84, 46, 12), {chest, 3, 130});
    p.Fill(P::RoundedBox(100, 118, 84, 6, 2), band.Shade(0.85f));
    p.Fill(P::RoundedBox(40, 118, 9, 46, 3), band);
    p.Fill(P::RoundedBox(160, 118, 9, 46, 3), band);
    if (!open)
    {
        // The closed lid comes after the body because its rows 40 to 92 overlap the body's top by
        // 20.
        p.Body(P::RoundedBox(100, 66, 86, 26, 16), {chest.Shade(1.1f), 3, 1e9f});
        p.Fill(P::RoundedBox(40, 66, 9, 24, 3), band);
        p.Fill(P::RoundedBox(160, 66, 9, 24, 3), band);
    }
    // The lock: a crystal set in gold.
    p.Body(P::RoundedBox(100, 100, 18, 20, 6), {band, 2.5f, 1e9f});
    p.Fill(Diamond(100, 100, 10, 13), crystal);
    p.Fill(Diamond(97, 96, 4, 5), Color::Hex(0xC8F1FF));
    return image;
}

Platform::Image RewardCaseLook::Drone()
{
    Platform::Image image(260, 120);
    P p(image);
    const Color steel = Color::Hex(0xE0E4EE), dark = Color::Hex(0x2B2F3A);
    // Two rotor blurs on arms, the body, and the claw that holds the case.
    for (float x : {44.0f, 216.0f})
    {
        p.Fill(P::Segment(x, 34, 130, 52, 8), dark);
        p.Fill(P::Ellipse(x, 22, 40, 7), Color(1, 1, 1, 0.35f));
        p.Fill(P::Circle(x, 24, 7), dark);
    }
    p.Body(P::RoundedBox(130, 54, 44, 22, 14), {steel, 3, 62});
    p.Fill(P::Circle(130, 52, 9), Color::Hex(0xFF3B3B));
    p.Fill(P::Circle(127, 49, 3), Color::Hex(0xFFB0B0));
    p.Fill(P::Segment(106, 76, 96, 110, 6), dark);
    p.Fill(P::Segment(154, 76, 164, 110, 6), dark);
    return image;
}

Platform::Image RewardCaseLook::Gold()
{
    Platform::Image image(160, 160);
    P p(image);
    // A little stack of coins and one standing on its face.
    for (int i = 0; i < 3; ++i)
        p.Body(P::Ellipse(64, 126 - i * 16.0f, 44, 16), {band, 3, 1e9f});
    // The standing coin is painted last so that it hides part of the stack behind it.
    p.Body(P::Circle(104, 70, 44), {band, 3, 90});
    p.Fill(P::Circle(104, 70, 30), Color::Hex(0xC98A12));
    p.Fill(P::Circle(104, 70, 25), band);
    p.Fill(P::RoundedBox(104, 70, 5, 15, 2), Color::Hex(0xFFF2A8));
    return image;
}

Platform::Image RewardCaseLook::Crystals()
{
    Platform::Image image(160, 160);
    P p(image);
    p.Body(Diamond(58, 96, 30, 46), {deep, 3, 1e9f});
    p.Body(Diamond(104, 82, 40, 62), {crystal, 3, 96});
    p.Fill(Diamond(94, 66, 10, 18), Color::Hex(0xC8F1FF));
    return image;
}

Platform::Image RewardCaseLook::Life()
{
    Platform::Image image(160, 160);
    P p(image);
    const Color red = Color::Hex(0xFF5A6E);
    // A heart: two lobes over a point.
    const P::Distance heart =
        Union(Union(P::Circle(56, 64, 32), P::Circle(104, 64, 32)), Diamond(80, 90, 62, 54));
    // The lobes end at row 96 and the point reaches row 144, so shading from row 110 darkens the
    // point alone.
    p.Body(heart, {red, 3, 110});
    p.Fill(P::Ellipse(58, 52, 12, 8), Color::Hex(0xFFC0C8));
    return image;
}

Platform::Image RewardCaseLook::Crown()
{
    Platform::Image image(120, 100);
    P p(image);
    // Three points on a band, a crystal on the middle one.
    const P::Distance crown =
        Union(P::RoundedBox(60, 74, 46, 14, 4),
              Union(Diamond(20, 48, 12, 30), Union(Diamond(60, 40, 14, 36), Diamond(100, 48, 12, 30))));
    p.Body(crown, {band, 3, 74});
    p.Fill(Diamond(60, 74, 8, 8), crystal);
    p.Fill(P::Circle(20, 20, 6), band);
    p.Fill(P::Circle(100, 20, 6), band);
    return image;
}

void RewardCaseLook::Register(Platform::TextureStore& textures)
{
    const auto add = [&](const char* name, Platform::Image (*make)())
    {
        // The lookup comes before make(), so registering again paints nothing.
        if (textures.FindByName(name) == Platform::NoTexture) textures.Add(make(), name);
    };
    add(ClosedName, [] { return Case(false); });
    add(OpenName, [] { return Case(true); });
    add(DroneName, &Drone);
    add(GoldName, &Gold);
    add(CrystalsName, &Crystals);
    add(LifeName, &Life);
    add(CrownName, &Crown);
}

} // namespace Veltmoor
