// A showcase of what the render layer draws, in the game's palette at the 540 x 960 readability size.
// Written as render_sample.png to VELTMOOR_RENDER_SAMPLE (a directory) when set, else to the test temp
// directory, so a person can look at edges, glow and text.
#include "RenderFixture.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/ProceduralTextures.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// Makes a game object with one ShapeRenderer and returns that renderer, so a caller can chain what
// the parameters leave out, such as cornerRadius or points. With a parent, the position is
// relative to it, which is how the zombie and turret parts are placed. Lines and polygons pass an
// empty size because their outline comes from points.
ShapeRenderer& AddShape(RenderFixture& f, const char* name, Vector2 at, ShapeKind kind, Vector2 size,
                        ShapeStyle style, int layer = SortingLayer::Actors, int order = 0,
                        GameObject* parent = nullptr)
{
    ShapeRenderer& s = f.Make(name, at, parent).AddComponent<ShapeRenderer>();
    s.shape = kind;
    s.size = size;
    s.style = style;
    s.sortingLayer = layer;
    s.orderInLayer = order;
    return s;
}

// Adds a tinted sprite with the glow texture, blended additively so it lightens what lies behind
// it. It goes on the Effects layer with orderInLayer left alone. Callers give the shell, coin or
// crystal itself order 1 on that layer, so the solid shape is drawn over its own glow.
SpriteRenderer& AddGlow(RenderFixture& f, Vector2 at, float size, Color color)
{
    SpriteRenderer& g = f.Make("glow", at).AddComponent<SpriteRenderer>();
    g.material.mainTexture = f.render->Textures().Glow();
    g.material.color = color;
    g.blend = BlendMode::Additive;
    g.size = {size, size};
    g.sortingLayer = SortingLayer::Effects;
    return g;
}

// Builds the world half of the picture in world units. Depth comes from sortingLayer and
// orderInLayer, so a new piece needs a fitting pair of those, wherever its code is added. The
// positions assume the camera size that the test sets before calling this.
void BuildWorld(RenderFixture& f)
{
    TextureStore& tex = f.render->Textures();
    // Sky and far silhouettes.
    SpriteRenderer& sky = f.Make("sky").AddComponent<SpriteRenderer>();
    // The gradient is generated once, stored as a texture and stretched over the sprite.
    sky.material.mainTexture =
        tex.Add(ProceduralTextures::VerticalGradient(Color::Hex(0x141A2E), Color::Hex(0x27305A)));
    // Exactly the visible area: twice the orthographic size of 9.6 is 19.2 high, and 19.2 * 540 /
    // 960 is 10.8 wide. A smaller sky would leave the clear colour showing at the borders.
    sky.size = {10.8f, 19.2f};
    sky.sortingLayer = SortingLayer::Background;
    const Color far = Color::Hex(0x1D2444);
    for (int i = 0; i < 6; ++i)
    {
        // The remainder scatters the heights without a random source, so the picture is
        // repeatable: i = 0..5 gives 0, 2, 4, 1, 3, 0 and heights 1.6, 2.5, 3.4, 2.05, 2.95, 1.6.
        const float h = 1.6f + (i * 37 % 5) * 0.45f;
        // A rectangle is placed by its centre, so half the height is added to keep every house
        // standing on y = -4.2, which is also the top of the ground (-7.0 + 5.6 / 2).
        AddShape(f, "house", {-4.8f + i * 1.9f, -4.2f + h * 0.5f}, ShapeKind::Rectangle, {1.5f, h},
                 ShapeStyle::Filled(far), SortingLayer::Background, 1);
        ShapeRenderer& roof = AddShape(f, "roof", {-4.8f + i * 1.9f, -4.2f + h}, ShapeKind::Polygon, {},
                                       ShapeStyle::Filled(far), SortingLayer::Background, 1);
        // Relative to the roof's own position at the top of the wall. The base is 1.8 wide over a
        // 1.5 wall, so the eaves stick out 0.15 on both sides.
        roof.points = {{-0.9f, 0}, {0.9f, 0}, {0, 0.8f}};
    }
    // Ground with a lighter top edge.
    AddShape(f, "ground", {0, -7.0f}, ShapeKind::Rectangle, {10.8f, 5.6f},
             ShapeStyle::Filled(Color::Hex(0x3A2F4A)), SortingLayer::Ground);
    // Spans y -4.32 to -4.18, straddling the ground's top at -4.2 so that no seam shows between
    // the two.
    AddShape(f, "ground edge", {0, -4.25f}, ShapeKind::Rectangle, {10.8f, 0.14f},
             ShapeStyle::Filled(Color::Hex(0x5B4B72)), SortingLayer::Ground, 1);
    // A translucent noise layer over the flat ground colour. It is 0.2 shorter than the ground, so
    // its top at -4.3 stays below the ground's top edge.
    ShapeRenderer& dirt = AddShape(f, "dirt", {0, -7.0f}, ShapeKind::Rectangle, {10.8f, 5.4f},
                                   ShapeStyle::Filled(Color::Hex(0x3A2F4A).Shade(0.85f).WithAlpha(0.35f)),
                                   SortingLayer::Ground, 2);
    dirt.material.mainTexture = tex.Noise();

    // Zombies in the four skins, small to large, one tumbling.
    const Color skins[] = {Color::Hex(0x8BD66B), Color::Hex(0x5FBF8F), Color::Hex(0x4FA3B8),
                           Color::Hex(0x8A79D6)};
    // Two outfits for four zombies, picked with i % 2 below.
    const Color clothes[] = {Color::Hex(0x6B5B4E), Color::Hex(0x4E5B6B)};
    for (int i = 0; i < 4; ++i)
    {
        // Scales 0.7, 0.88, 1.06 and 1.24. The parts below keep the same local sizes, and the
        // parent's scale makes the difference.
        const float s = 0.7f + i * 0.18f;
        // The third zombie is lifted by 3.4 to y = 0.1, in the air, to go with its tilt of 28
        // degrees. The four share the same order numbers, so overlapping ones would have their
        // parts mixed; the 2.35 spacing keeps them apart.
        GameObject& z = f.Make("zombie", {-3.9f + i * 2.35f, -3.3f + (i == 2 ? 3.4f : 0.0f)});
        z.GetTransform().SetLocalScale({s, s, 1});
        if (i == 2) z.GetTransform().SetLocalEulerAngles({0, 0, 28});
        const Color skin = skins[i];
        // The parts stack by order within the Actors layer: arm -1, body 0, head 1, eyes 2, pupils
        // 3.
        AddShape(f, "body", {0, -0.35f}, ShapeKind::RoundedRectangle, {0.9f, 1.0f},
                 ShapeStyle::Outlined(clothes[i % 2], clothes[i % 2].Shade(0.7f), 0.05f),
                 SortingLayer::Actors, 0, &z)
            .cornerRadius = 0.22f;
        // The line starts at x = 0.45, the body's right edge (half of 0.9), and lies behind the
        // body, so the joint is hidden. Its points are relative to the arm's own position.
        AddShape(f, "arm", {0.45f, -0.15f}, ShapeKind::Line, {}, ShapeStyle::Filled(skin.Shade(0.85f)),
                 SortingLayer::Actors, -1, &z)
            .points = {{0, 0}, {0.45f, -0.2f}};
        ShapeRenderer& head =
            AddShape(f, "head", {0, 0.55f}, ShapeKind::Ellipse, {1.1f, 1.0f},
                     ShapeStyle::Outlined(skin, skin.Shade(0.7f), 0.05f), SortingLayer::Actors, 1, &z);
        // Outlined takes one fill colour, so the gradient is switched on by hand: skin at the top,
        // a darker shade at the bottom.
        head.style.gradient = true;
        head.style.fillBottom = skin.Shade(0.82f);
        // Both pupils are shifted by +0.03 instead of mirrored, so the two eyes look the same way.
        for (float ex : {-0.22f, 0.22f})
        {
            AddShape(f, "eye", {ex, 0.62f}, ShapeKind::Ellipse, {0.3f, 0.3f},
                     ShapeStyle::Filled(Color::Hex(0xFFF6D5)), SortingLayer::Actors, 2, &z);
            AddShape(f, "pupil", {ex + 0.03f, 0.6f}, ShapeKind::Ellipse, {0.12f, 0.12f},
                     ShapeStyle::Filled(Color::Hex(0x1B1B1B)), SortingLayer::Actors, 3, &z);
        }
        if (i == 3) // the hit one flashes
        {
            // Runs after the parts are made, because it can reach only children that exist by now.
            // A part added below this loop would stay unlit. Children without a ShapeRenderer are
            // skipped.
            for (const auto& c : z.GetTransform().Children())
                if (auto* r = c->GetGameObject().GetComponent<ShapeRenderer>())
                {
                    // The colour is set together with its switch on the next line; both belong to
                    // the flash.
                    r->material.emission = Color::Hex(0xFF3B3B).WithAlpha(0.55f);
                    r->material.emissionEnabled = true;
                }
        }
    }

    // Turret at the bottom.
    GameObject& turret = f.Make("turret", {0, -6.3f});
    // The barrel spans y 0.1 to 1.4 and the turret body reaches up to 0.45 at a higher order, so
    // the barrel's foot disappears into the body.
    AddShape(f, "barrel", {0, 0.75f}, ShapeKind::RoundedRectangle, {0.36f, 1.3f},
             ShapeStyle::Outlined(Color::Hex(0xE0E4EE), Color::Hex(0xE0E4EE).Shade(0.7f), 0.04f),
             SortingLayer::Actors, 0, &turret)
        .cornerRadius = 0.08f;
    ShapeRenderer& body =
        AddShape(f, "turret body", {0, 0}, ShapeKind::RoundedRectangle, {1.6f, 0.9f},
                 ShapeStyle::Gradient(Color::Hex(0xF2C14E), Color::Hex(0xF2C14E).Shade(0.8f)),
                 SortingLayer::Actors, 1, &turret);
    body.cornerRadius = 0.3f;
    // Gradient is given just the two fill colours, so the outline is added afterwards.
    body.style.outline = Color::Hex(0xF2C14E).Shade(0.6f);
    body.style.outlineWidth = 0.05f;
    AddShape(f, "turret highlight", {0, 0.22f}, ShapeKind::RoundedRectangle, {1.2f, 0.1f},
             ShapeStyle::Filled(Color::White().WithAlpha(0.35f)), SortingLayer::Actors, 2, &turret)
        .cornerRadius = 0.05f;
    // The wheels are centred on the body's bottom edge at -0.45, so half of each hangs below it.
    AddShape(f, "wheel", {-0.5f, -0.45f}, ShapeKind::Ellipse, {0.4f, 0.4f},
             ShapeStyle::Filled(Color::Hex(0x2B2F3A)), SortingLayer::Actors, 2, &turret);
    AddShape(f, "wheel", {0.5f, -0.45f}, ShapeKind::Ellipse, {0.4f, 0.4f},
             ShapeStyle::Filled(Color::Hex(0x2B2F3A)), SortingLayer::Actors, 2, &turret);

    // Shells flying up, with their glow.
    for (int i = 0; i < 3; ++i)
    {
        // The first shell is at y = -4.4, half a unit above the barrel's tip (-6.3 + 1.4 = -4.9).
        // The others follow at (0.25, -2.9) and (0.5, -1.4).
        const Vector2 at{0.0f + i * 0.25f, -4.4f + i * 1.5f};
        AddGlow(f, at, 1.1f, Color::Hex(0xFFB23F));
        AddShape(f, "shell", at, ShapeKind::Ellipse, {0.22f, 0.34f}, ShapeStyle::Filled(Color::Hex(0xFFF4B0)),
                 SortingLayer::Effects, 1);
    }
    // A laser beam.
    AddGlow(f, {4.3f, 1.4f}, 1.2f, Color::Hex(0xFF3B3B));
    // The object stays at the origin, so its points can be read as world positions. The far end
    // (4.3, 1.4) must match the glow above and the sparks below, or the hit comes apart.
    ShapeRenderer& laser = AddShape(f, "laser", {0, 0}, ShapeKind::Line, {},
                                    ShapeStyle::Filled(Color::Hex(0xFF8080)), SortingLayer::Effects, 1);
    laser.points = {{2.9f, -3.9f}, {4.3f, 1.4f}};
    laser.lineWidth = 0.08f;

    // Gold coins and a crystal, glowing.
    for (int i = 0; i < 3; ++i)
    {
        // i % 2 raises the middle coin by 0.35, giving a small arc.
        const Vector2 at{-3.8f + i * 0.75f, -1.4f + (i % 2) * 0.35f};
        AddGlow(f, at, 1.3f, Color::Hex(0xFFCC33).WithAlpha(0.7f));
        AddShape(f, "coin", at, ShapeKind::Ellipse, {0.5f, 0.5f},
                 ShapeStyle::Outlined(Color::Hex(0xFFCC33), Color::Hex(0xC98A12), 0.06f),
                 SortingLayer::Effects, 1);
        // Up and to the left of the coin's centre, one order above the coin so that it is not
        // covered.
        AddShape(f, "shine", at + Vector2{-0.08f, 0.08f}, ShapeKind::Ellipse, {0.16f, 0.16f},
                 ShapeStyle::Filled(Color::Hex(0xFFF2A8)), SortingLayer::Effects, 2);
    }
    AddGlow(f, {3.4f, -1.2f}, 1.6f, Color::Hex(0x56D8FF).WithAlpha(0.8f));
    ShapeRenderer& crystal =
        AddShape(f, "crystal", {3.4f, -1.2f}, ShapeKind::Polygon, {},
                 ShapeStyle::Gradient(Color::Hex(0x56D8FF), Color::Hex(0x2A7BD4)), SortingLayer::Effects, 1);
    // Five corners around the crystal's centre, going round from the top one; the narrower base
    // makes it look cut.
    crystal.points = {{0, 0.5f}, {0.3f, 0.1f}, {0.18f, -0.45f}, {-0.18f, -0.45f}, {-0.3f, 0.1f}};
    crystal.style.outline = Color::Hex(0x2A7BD4).Shade(0.8f);
    crystal.style.outlineWidth = 0.035f;

    // Sparks where the laser hits, dust kicked up on the ground, a gold sparkle.
    ParticleSystem& sparks = f.Make("sparks", {4.3f, 1.4f}).AddComponent<ParticleSystem>();
    sparks.shape = EmitterShape::Point;
    // No steady stream: the 40 sparks come from the single burst at time zero.
    sparks.rateOverTime = 0;
    sparks.bursts = {{0.0f, 40}};
    sparks.startSpeed = {1.5f, 4.0f};
    sparks.startLifetime = {0.4f, 0.9f};
    sparks.startSize = {0.12f, 0.3f};
    sparks.gravityModifier = 0.6f;
    sparks.startColorA = Color::Hex(0xFFF4B0);
    sparks.startColorB = Color::Hex(0xFF3B3B);
    sparks.colorOverLifetimeEnabled = true;
    // White to transparent white changes only the alpha, so the sparks fade while their colour
    // still comes from the two start colours.
    sparks.colorOverLifetime = ColorGradient::Blend(Color::White(), Color::White().WithAlpha(0));
    sparks.sortingLayer = SortingLayer::Effects;
    // A quarter second lets the burst spread, yet is shorter than the shortest lifetime of 0.4, so
    // no spark has expired by then.
    sparks.Simulate(0.25f);

    ParticleSystem& dust = f.Make("dust", {-2.2f, -4.3f}).AddComponent<ParticleSystem>();
    dust.shape = EmitterShape::Cone;
    dust.radius = 1.6f;
    dust.coneAngle = 35;
    dust.rateOverTime = 30;
    dust.startSpeed = {0.3f, 0.9f};
    dust.startLifetime = {0.8f, 1.4f};
    dust.startSize = {0.25f, 0.6f};
    dust.startColorA = Color::Hex(0x5B4B72).WithAlpha(0.5f);
    dust.startColorB = Color::Hex(0x6B5B4E).WithAlpha(0.4f);
    dust.sizeOverLifetimeEnabled = true;
    // Puffs grow from 0.6 to 1.4 of their size as they age.
    dust.sizeOverLifetime = Curve::Linear(0.6f, 1.4f);
    // Normal blending lets the dull colours cover the ground like dust; additive blending would
    // make them shine.
    dust.blend = BlendMode::Normal;
    dust.material.mainTexture = tex.SoftDisc();
    dust.sortingLayer = SortingLayer::Ground;
    // Above the ground (0), its edge (1) and the dirt (2) on the same layer.
    dust.orderInLayer = 3;
    // One second in frame-sized steps, so particles of different ages are in the air when the
    // single frame is drawn. At 30 a second that is about 30 births.
    for (int i = 0; i < 60; ++i)
        dust.Simulate(1.0f / 60.0f);

    // Centred on the middle coin's x of -3.05, so the sparkle surrounds all three.
    ParticleSystem& sparkle = f.Make("sparkle", {-3.05f, -1.2f}).AddComponent<ParticleSystem>();
    sparkle.shape = EmitterShape::Circle;
    sparkle.radius = 1.0f;
    sparkle.rateOverTime = 25;
    sparkle.startSpeed = {0.1f, 0.4f};
    sparkle.startLifetime = {0.5f, 1.0f};
    sparkle.startSize = {0.08f, 0.18f};
    sparkle.startColorA = Color::Hex(0xFFF2A8);
    sparkle.startColorB = Color::Hex(0xFFCC33);
    sparkle.sortingLayer = SortingLayer::Effects;
    // In front of the coins (1) and their shine (2).
    sparkle.orderInLayer = 3;
    for (int i = 0; i < 60; ++i)
        sparkle.Simulate(1.0f / 60.0f);

    TextRenderer& damage = f.Make("damage", {1.6f, 2.7f}).AddComponent<TextRenderer>();
    damage.text = "-25";
    // In world units: at 50 pixels per unit this is 27.5 pixels.
    damage.fontSize = 0.55f;
    damage.style.color = Color::Hex(0xFF5A6E);
    damage.sortingLayer = SortingLayer::WorldUi;
}

// The screen-space half of the picture, drawn directly into the frame's lists without game
// objects. It keeps no state, so Draw submits everything again on each call.
struct Hud
{
    // Positions are pixels from the top left of the 540 x 960 view. The two numbers given to
    // Screen are layer and order: the top bar and swatches use layer 0, the panel uses layer 1,
    // and text takes a higher order than the shape it sits on.
    void Draw(RenderSystem& rs)
    {
        ShapeBuilder& shapes = rs.Shapes();
        TextPainter& text = rs.Text();
        DrawList& list = rs.Draws();
        FontLibrary& fonts = rs.Fonts();

        // Top bar: gold, crystals, lives.
        ShapeStyle pill = ShapeStyle::Outlined(Color::Hex(0x20263F, 0.92f), Color::Hex(0x3B4470), 2);
        // A radius of 22 is half the height of 44, which turns both ends into half circles.
        shapes.AddRoundedRect(DrawState::Screen(0, 0), {12, 14, 170, 44}, 22, pill);
        shapes.AddCircle(DrawState::Screen(0, 1), {36, 36}, 13,
                         ShapeStyle::Outlined(Color::Hex(0xFFCC33), Color::Hex(0xC98A12), 2.5f));
        TextStyle number;
        number.verticalAlign = TextVerticalAlign::Middle;
        // The text box has the pill's own y and height, so middle alignment centres the number in
        // the pill without measuring it.
        text.Draw(list, DrawState::Screen(0, 2), fonts.Get(FontFace::Bold, 24), "12 450", {58, 14, 120, 44},
                  number);
        shapes.AddRoundedRect(DrawState::Screen(0, 0), {192, 14, 130, 44}, 22, pill);
        const Vector2 gem[] = {{216, 24}, {226, 34}, {216, 48}, {206, 34}};
        shapes.AddPolygon(DrawState::Screen(0, 1), gem,
                          ShapeStyle::Gradient(Color::Hex(0x56D8FF), Color::Hex(0x2A7BD4)));
        text.Draw(list, DrawState::Screen(0, 2), fonts.Get(FontFace::Bold, 24), "86", {236, 14, 80, 44},
                  number);
        for (int i = 0; i < 3; ++i)
        {
            // Hearts centred on x = 430, 464 and 498. Each is two circles and a triangle in one
            // colour, so their overlaps do not show.
            const float x = 430 + i * 34.0f;
            shapes.AddCircle(DrawState::Screen(0, 1), {x - 5, 32}, 7,
                             ShapeStyle::Filled(Color::Hex(0xFF5A6E)));
            shapes.AddCircle(DrawState::Screen(0, 1), {x + 5, 32}, 7,
                             ShapeStyle::Filled(Color::Hex(0xFF5A6E)));
            // The triangle's top at y = 35 lies inside the circles, which reach from 25 to 39, so
            // the pieces join without a gap.
            const Vector2 tip[] = {{x - 11.5f, 35}, {x + 11.5f, 35}, {x, 47}};
            shapes.AddPolygon(DrawState::Screen(0, 1), tip, ShapeStyle::Filled(Color::Hex(0xFF5A6E)));
        }

        // Upgrade panel with a soft drop shadow, texts in both languages, two buttons.
        const Rect panel{40, 84, 460, 290};
        ShapeStyle shadow = ShapeStyle::Filled(Color::Black().WithAlpha(0.3f));
        shadow.softness = 16;
        // Six pixels lower than the panel and one order behind it, so the blurred edge shows
        // mostly underneath.
        shapes.AddRoundedRect(DrawState::Screen(1, 0), {panel.x, panel.y + 6, panel.width, panel.height}, 12,
                              shadow);
        shapes.AddRoundedRect(DrawState::Screen(1, 1), panel, 12,
                              ShapeStyle::Outlined(Color::Hex(0x20263F, 0.92f), Color::Hex(0x3B4470), 2));
        TextStyle title;
        title.align = TextAlign::Center;
        text.Draw(list, DrawState::Screen(1, 2), fonts.Get(FontFace::Bold, 40), "Upgrades",
                  {panel.x, panel.y + 16, panel.width, 50}, title);
        TextStyle body;
        body.align = TextAlign::Center;
        body.color = Color::Hex(0xB8C0E0);
        text.Draw(list, DrawState::Screen(1, 2), fonts.Get(FontFace::Regular, 19),
                  "Улучшайте пушку между уровнями: больше урона, быстрее стрельба.",
                  {panel.x + 24, panel.y + 72, panel.width - 48, 60}, body);

        // The buttons mirror each other: x 64 to 264 and 276 to 476, both 24 pixels from the
        // panel's side with 12 between them.
        const Rect buy{panel.x + 24, panel.y + 150, 200, 56};
        const Rect watch{panel.x + panel.width - 224, panel.y + 150, 200, 56};
        // A darker copy four pixels lower, one order behind. Just its bottom strip stays visible
        // and gives the button thickness.
        shapes.AddRoundedRect(DrawState::Screen(1, 2), {buy.x, buy.y + 4, buy.width, buy.height}, 12,
                              ShapeStyle::Filled(Color::Hex(0x3FCF6E).Shade(0.7f)));
        shapes.AddRoundedRect(DrawState::Screen(1, 3), buy, 12,
                              ShapeStyle::Gradient(Color::Hex(0x3FCF6E), Color::Hex(0x3FCF6E).Shade(0.88f)));
        shapes.AddRoundedRect(DrawState::Screen(1, 2), {watch.x, watch.y + 4, watch.width, watch.height}, 12,
                              ShapeStyle::Filled(Color::Hex(0x3B82F6).Shade(0.7f)));
        shapes.AddRoundedRect(DrawState::Screen(1, 3), watch, 12,
                              ShapeStyle::Gradient(Color::Hex(0x3B82F6), Color::Hex(0x3B82F6).Shade(0.88f)));
        TextStyle label;
        label.align = TextAlign::Center;
        label.verticalAlign = TextVerticalAlign::Middle;
        // Finds the largest size from 14 to 28 at which the label fits on one line. The box is
        // smaller than the button to leave a margin, while the text is drawn in the full button so
        // that it stays centred.
        const int size = text.BestFitSize(fonts, FontFace::Bold, "Купить за 500",
                                          {buy.width - 20, buy.height - 8}, 14, 28, false);
        text.Draw(list, DrawState::Screen(1, 4), fonts.Get(FontFace::Bold, size), "Купить за 500", buy,
                  label);
        text.Draw(list, DrawState::Screen(1, 4), fonts.Get(FontFace::Bold, 26), "Watch ad", watch, label);

        // Disabled button, clipped scrolling row, and the procedural texture swatches.
        const Rect disabled{panel.x + 24, panel.y + 222, panel.width - 48, 52};
        shapes.AddRoundedRect(DrawState::Screen(1, 3), disabled, 26,
                              ShapeStyle::Filled(Color::Hex(0x5A6078)));
        const Rect clip{disabled.x + 14, disabled.y + 8, disabled.width - 28, disabled.height - 16};
        TextStyle small;
        small.verticalAlign = TextVerticalAlign::Middle;
        small.wrap = false;
        // The text box starts 30 pixels left of the clip and is far wider than it, so letters are
        // cut at both ends. Wrapping is off, as otherwise a break could keep the text from running
        // past the right side.
        text.Draw(list, DrawState::Screen(1, 4).WithClip(clip), fonts.Get(FontFace::Regular, 16),
                  "Clipped: the quick brown fox jumps over the lazy dog - съешь же ещё этих мягких булок",
                  {clip.x - 30, clip.y, 900, clip.height}, small);

        TextureStore& tex = rs.Textures();
        const TextureId swatches[] = {tex.Noise(), tex.Stripes(), tex.Dots(), tex.Glow(), tex.SoftDisc()};
        for (int i = 0; i < 5; ++i)
        {
            // Five swatches, 96 apart and 80 wide, end at x = 504 and so stay inside the 540
            // width.
            const Rect r{40.0f + i * 96, 880, 80, 60};
            // A dark backing one order below, so the see-through parts of a texture can be told
            // from its light parts.
            shapes.AddRoundedRect(DrawState::Screen(0, 0), r, 10, ShapeStyle::Filled(Color::Hex(0x20263F)));
            shapes.AddRoundedRect(DrawState::Screen(0, 1).WithTexture(swatches[i]), r, 10,
                                  ShapeStyle::Filled(Color::Hex(0xB8C0E0)));
        }
    }
};
} // namespace

TEST(RenderSample, ShowcaseRendersInThePaletteAndSaves)
{
    RenderFixture f(SdlRenderBackend::Offscreen(540, 960));
    // Half the visible height in world units: 19.2 units over 960 pixels is 50 pixels per unit.
    // BuildWorld's sky and ground are sized for this value.
    f.camera->orthographicSize = 9.6f;
    BuildWorld(f);
    Hud hud;
    // The subscription is given the address of hud, so hud has to stay alive until the frame below
    // is done.
    f.render->OnSubmit().Add<&Hud::Draw>(&hud);
    f.Frame();

    // getenv returns null when the variable is unset, and the test's temp directory is used then.
    const char* dir = std::getenv("VELTMOOR_RENDER_SAMPLE");
    const std::filesystem::path path =
        std::filesystem::path(dir ? dir : ::testing::TempDir()) / "render_sample.png";
    ASSERT_TRUE(f.render->SaveScreenshot(path.string()));
    // Reading the file back proves that it decodes as an image of the full size, beyond the
    // success that SaveScreenshot reports.
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    SDL_FreeSurface(loaded);
    // Everything submitted is drawn in a handful of calls, not one per shape.
    EXPECT_GT(f.render->LastStats().items, 100u);
    // The lower bound above keeps this from passing on a nearly empty frame. With 101 items the
    // limit is 33, so at most 32 calls would be accepted.
    EXPECT_LT(f.render->LastStats().drawCalls, f.render->LastStats().items / 3);
}
