/*
 * Paints the bonus art in code and puts it in the texture store: the crate in its damage states,
 * the missile, the cannon and the badges. Each picture is laid down from back to front, so a later
 * shape covers an earlier one. Register runs the painters, but only for names the store does not
 * hold yet, so a texture already there under that name is kept and a second call adds nothing.
 */
#include "content/art/BonusLook.h"

#include "content/art/ShapePainter.h"
#include "platform/render/TextureStore.h"

#include <cmath>

namespace Veltmoor
{

using Platform::Color;

namespace
{
constexpr int boxSize = 96;
constexpr int badgeSize = 96;
constexpr float pi = 3.14159265f;

using P = ShapePainter;

// Longer cracks are chained: Box starts a stroke where the last one ended, as in 14,22 to 30,34
// and on to 26,50.
void Crack(P& p, float ax, float ay, float bx, float by)
{
    p.Fill(P::Segment(ax, ay, bx, by, 3.5f), Color::Hex(0x2B1B3A));
}

// One bold symbol per bonus, in white or a near-white tone over the badge's colour.
void Symbol(P& p, int kind)
{
    // The badge's centre, 48, from which the offsets below are measured; y grows downwards, so c -
    // 22 lies above it.
    const float c = badgeSize * 0.5f;
    const Color ink = Color::Hex(0xFFFFFF);
    const Color dark = Color::Hex(0x2B2F3A);
    switch (kind)
    {
    case 0: // gold: a coin with a rim
        p.Body(P::Circle(c, c, 22), {Color::Hex(0xFFCC33), 3, c + 4});
        p.Fill(P::Circle(c, c, 12), Color::Hex(0xFFF2A8));
        p.Fill(P::Circle(c, c, 7), Color::Hex(0xC98A12));
        break;
    case 1: // invulnerability: a shield
    {
        // A shape is a function of a point, so a new one can be put together by hand. Above y 42
        // the rounded box gives the square shoulders. Below it the larger of two distances keeps
        // just the part that both ellipse and box cover, which narrows the shield to its tip.
        const auto shield = [c](float x, float y)
        {
            const float top = P::RoundedBox(c, c - 6, 18, 14, 6)(x, y);
            const float tip = P::Ellipse(c, c + 4, 18, 22)(x, y);
            return y < c - 6 ? top : std::max(tip, P::RoundedBox(c, c + 2, 18, 30, 6)(x, y));
        };
        p.Body(shield, {Color::Hex(0xE8F6FF), 3, c + 8});
        p.Fill(P::Segment(c, c - 14, c, c + 14, 5), Color::Hex(0x56D8FF));
        p.Fill(P::Segment(c - 10, c - 4, c + 10, c - 4, 5), Color::Hex(0x56D8FF));
        break;
    }
    case 2: // laser: a beam with a bright core
        p.Fill(P::Segment(c, 16, c, badgeSize - 16, 16), Color::Hex(0xFF9BC0));
        p.Fill(P::Segment(c, 16, c, badgeSize - 16, 7), ink);
        break;
    case 3: // triple shot: three shells fanned out
        for (int i = -1; i <= 1; ++i)
        {
            // The angles are -0.45, 0 and 0.45 radians, about 26 degrees apart, around the point
            // 48,66. Each shell runs from 10 to 32 units out, so the middle one goes straight up
            // from y 56 to y 34.
            const float a = static_cast<float>(i) * 0.45f;
            const float bx = c + std::sin(a) * 10, by = c + 18 - std::cos(a) * 10;
            const float tx = c + std::sin(a) * 32, ty = c + 18 - std::cos(a) * 32;
            p.Fill(P::Segment(bx, by, tx, ty, 10), Color::Hex(0xFFF4B0));
        }
        break;
    case 4: // missile strike: a rocket rising
        p.Body(P::RoundedBox(c, c + 2, 9, 22, 9), {ink, 3, c + 10});
        p.Fill(P::Segment(c - 14, c + 22, c - 6, c + 10, 6), Color::Hex(0xFF3B3B));
        p.Fill(P::Segment(c + 14, c + 22, c + 6, c + 10, 6), Color::Hex(0xFF3B3B));
        p.Fill(P::Circle(c, c - 8, 4), Color::Hex(0x3B82F6));
        p.Fill(P::Ellipse(c, c + 30, 6, 8), Color::Hex(0xFFB23F));
        break;
    case 5: // small cannon: a ball with a short barrel and a ring around it
        p.Fill(P::Segment(c, c, c + 16, c - 16, 10), dark);
        p.Body(P::Circle(c - 2, c + 2, 14), {Color::Hex(0xE0E4EE), 3, c + 6});
        break;
    case 6: // blizzard: a six-armed snowflake
        for (int i = 0; i < 3; ++i)
        {
            // The strokes lie at 0, 60 and 120 degrees and pass through the centre, 28 units each
            // way, so three of them make six arms.
            const float a = static_cast<float>(i) * pi / 3;
            p.Fill(P::Segment(c - std::cos(a) * 28, c - std::sin(a) * 28, c + std::cos(a) * 28,
                              c + std::sin(a) * 28, 6),
                   ink);
        }
        p.Fill(P::Circle(c, c, 7), Color::Hex(0xBDEBFF));
        break;
    case 7: // second turret: two domes side by side
        for (const float dx : {-13.0f, 13.0f})
        {
            p.Fill(P::Segment(c + dx, c - 2, c + dx, c - 22, 6), Color::Hex(0xE0E4EE));
            p.Body(P::Ellipse(c + dx, c + 8, 13, 12), {Color::Hex(0xF2C14E), 3, c + 12});
            p.Fill(P::RoundedBox(c + dx, c + 20, 14, 4, 3), dark);
        }
        break;
    // A kind without a case leaves the badge as a plain coloured disc.
    default:
        break;
    }
}

// Indexed by kind in the order of Symbol's cases: entry 0 backs the coin, entry 6 the snowflake.
// Register pairs BadgeNames by the same index, so a change of order has to be made in all three.
constexpr Color badgeColours[BonusLook::Badges] = {
    Color::Hex(0xC98A12), Color::Hex(0x2A7BD4), Color::Hex(0xD63A78), Color::Hex(0xE07B12),
    Color::Hex(0xC7352F), Color::Hex(0x5B6B8A), Color::Hex(0x3FA7D6), Color::Hex(0x3FAF5E)};
} // namespace

Platform::Image BonusLook::Box(int state)
{
    Platform::Image image(boxSize, boxSize);
    P p(image);
    const float c = boxSize * 0.5f;
    p.Body(P::RoundedBox(c, c, 40, 40, 10), {Color::Hex(0x8A79D6), 3, c + 8});
    // The ribbon and its bow, in gold so the crate reads as a present among the zombies.
    p.Fill(P::RoundedBox(c, c, 8, 38, 2), Color::Hex(0xFFCC33));
    p.Fill(P::RoundedBox(c, c, 38, 8, 2), Color::Hex(0xFFCC33));
    // The crate reaches 40 units from its centre at 48, so its top edge is y 8. Both loops of the
    // bow are centred on that edge.
    p.Body(P::Ellipse(c - 10, c - 40, 11, 7), {Color::Hex(0xFFCC33), 2.5f, 1e9f});
    p.Body(P::Ellipse(c + 10, c - 40, 11, 7), {Color::Hex(0xFFCC33), 2.5f, 1e9f});
    // Damage adds up: state 0 has no cracks, state 1 has three strokes, and state 2 keeps those
    // and adds four more.
    if (state >= 1)
    {
        Crack(p, 14, 22, 30, 34);
        Crack(p, 30, 34, 26, 50);
        Crack(p, 80, 64, 66, 72);
    }
    if (state >= 2)
    {
        Crack(p, 70, 16, 62, 34);
        Crack(p, 62, 34, 74, 44);
        Crack(p, 20, 80, 36, 70);
        Crack(p, 36, 70, 40, 84);
    }
    return image;
}

Platform::Image BonusLook::Missile()
{
    Platform::Image image(32, 96);
    P p(image);
    // The fins go first so that the body, which spans x 8 to 24, covers their inner ends at x 12
    // and 20.
    p.Fill(P::Segment(6, 88, 12, 70, 6), Color::Hex(0xC7352F));
    p.Fill(P::Segment(26, 88, 20, 70, 6), Color::Hex(0xC7352F));
    p.Body(P::RoundedBox(16, 50, 8, 38, 8), {Color::Hex(0xE0E4EE), 2.5f, 56});
    p.Fill(P::RoundedBox(16, 22, 6, 9, 6), Color::Hex(0xFF3B3B));
    p.Fill(P::Circle(16, 44, 3.5f), Color::Hex(0x3B82F6));
    return image;
}

Platform::Image BonusLook::Cannon()
{
    Platform::Image image(64, 64);
    P p(image);
    // The barrel runs down to y 30, but the ball painted next starts at y 18 and hides the joint.
    p.Fill(P::Segment(32, 30, 32, 6, 12), Color::Hex(0x2B2F3A));
    p.Body(P::Circle(32, 38, 20), {Color::Hex(0xE0E4EE), 3, 42});
    p.Fill(P::Circle(32, 38, 7), Color::Hex(0x56D8FF));
    return image;
}

Platform::Image BonusLook::Badge(int kind, int scale)
{
    Platform::Image image(badgeSize * scale, badgeSize * scale);
    // The painter takes the scale, so the shapes keep their 96-unit coordinates at any size; a
    // scale of 2 gives a 192-pixel image of the same badge.
    P p(image, static_cast<float>(scale));
    const float c = badgeSize * 0.5f;
    // The shadow reaches down to y 95, just inside the image, while the disc ends at y 91, which
    // leaves a thin dark rim below it.
    p.Fill(P::Circle(c, c + 3, 44), Color(0, 0, 0, 0.3f));
    p.Body(P::Circle(c, c, 43), {badgeColours[kind % Badges], 3, c + 14});
    p.Fill(P::Circle(c, c, 36), badgeColours[kind % Badges].Shade(0.8f));
    Symbol(p, kind);
    return image;
}

void BonusLook::Register(Platform::TextureStore& textures)
{
    for (int state = 0; state < BoxStates; ++state)
        if (textures.FindByName(BoxName(state)) == Platform::NoTexture)
            textures.Add(Box(state), BoxName(state));
    if (textures.FindByName(MissileName) == Platform::NoTexture) textures.Add(Missile(), MissileName);
    if (textures.FindByName(CannonName) == Platform::NoTexture) textures.Add(Cannon(), CannonName);
    for (int kind = 0; kind < Badges; ++kind)
        if (textures.FindByName(BadgeNames[kind]) == Platform::NoTexture)
            textures.Add(Badge(kind), BadgeNames[kind]);
    // Booster icons are the same badges painted at their own scale under their own names. Names
    // and kinds are read with one index, so both arrays must stay in step.
    for (std::size_t i = 0; i < BoosterIconNames.size(); ++i)
        if (textures.FindByName(BoosterIconNames[i]) == Platform::NoTexture)
            textures.Add(Badge(BoosterIconKinds[i], BoosterIconScale), BoosterIconNames[i]);
}

} // namespace Veltmoor
