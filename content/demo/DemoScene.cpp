/*
 * Builds the demo entirely in code, in world units around the origin, with everything owned by the
 * scene passed in. The camera's height, the backdrop, the walls and the turret all derive from the
 * three constants below, so changing one moves whatever depends on it. Most visible pieces go
 * through Shape, which returns the renderer for the caller to style. The components attached here,
 * DemoTurret and DemoRain, do the moving afterwards.
 */
#include "content/demo/DemoScene.h"

#include "content/demo/DemoRain.h"
#include "content/demo/DemoTurret.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/TextRenderer.h"

namespace Veltmoor::Demo
{

using namespace Platform;

namespace
{
// Half extents of a 10.8 by 19.2 view (9:16). groundTop is the height of the surface that the
// houses, the soil and the turret are placed from.
constexpr float halfWidth = 5.4f;
constexpr float halfHeight = 9.6f;
constexpr float groundTop = -7.6f;

// `at` is relative to `parent`, or to the world when that is null. Style and corner radius are
// left to the caller.
ShapeRenderer& Shape(Scene& scene, const char* name, GameObject* parent, ShapeKind kind, Vector2 size, Vector2 at,
                     int layer, int order = 0)
{
    GameObject& go = scene.CreateObject(name, parent);
    go.GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto& shape = go.AddComponent<ShapeRenderer>();
    shape.shape = kind;
    shape.size = size;
    shape.sortingLayer = layer;
    shape.orderInLayer = order;
    return shape;
}

void BuildBackdrop(Scene& scene)
{
    Shape(scene, "Sky", nullptr, ShapeKind::Rectangle, {halfWidth * 2, halfHeight * 2}, {0, 0}, SortingLayer::Background)
        .style = ShapeStyle::Gradient(Color::Hex(0x141A2E), Color::Hex(0x27305A));
    // Far silhouettes of the ruined town.
    const struct
    {
        // Centre x, width and height. The centre's y follows from the height so that the foot
        // rests on groundTop: a house 4.1 high is centred at -7.6 + 2.05 = -5.55.
        float x, w, h;
    } houses[] = {{-4.6f, 1.4f, 3.2f}, {-3.0f, 1.8f, 2.2f}, {-1.2f, 1.2f, 4.1f}, {0.4f, 2.0f, 2.8f},
                  {2.2f, 1.3f, 3.6f},  {3.8f, 1.9f, 2.4f},  {5.0f, 1.0f, 3.0f}};
    // Starts at 1 to keep the houses in front of the sky and the moon, which both use order 0.
    int order = 1;
    for (const auto& h : houses)
        Shape(scene, "House", nullptr, ShapeKind::Rectangle, {h.w, h.h}, {h.x, groundTop + h.h * 0.5f},
              SortingLayer::Background, order++)
            .style = ShapeStyle::Filled(Color::Hex(0x1D2444));
    auto& moon = Shape(scene, "Moon", nullptr, ShapeKind::Ellipse, {1.2f, 1.2f}, {3.3f, 4.4f}, SortingLayer::Background, 0);
    moon.style = ShapeStyle::Gradient(Color::Hex(0xFFF6D5), Color::Hex(0xE8D9A8));

    GameObject& ground = scene.CreateObject("Ground");
    // The soil is 2 high, so a centre one unit down puts its upper face exactly at groundTop.
    ground.GetTransform().SetPosition({0, groundTop - 1.0f, 0});
    auto& soil = ground.AddComponent<ShapeRenderer>();
    soil.size = {halfWidth * 2 + 0.2f, 2.0f};
    soil.sortingLayer = SortingLayer::Ground;
    soil.style = ShapeStyle::Filled(Color::Hex(0x3A2F4A));
    // Wider than the drawn soil: it reaches 6.4 to each side, the outer faces of the walls, which
    // leaves no gap in the corners.
    ground.AddComponent<BoxCollider>(Vector2{halfWidth * 2 + 2, 2.0f});
    Shape(scene, "GroundEdge", &ground, ShapeKind::Rectangle, {halfWidth * 2 + 0.2f, 0.12f}, {0, 0.94f}, SortingLayer::Ground, 1)
        .style = ShapeStyle::Filled(Color::Hex(0x5B4B72));

    // Invisible walls with their inner faces at the view's edges (5.9 - 0.5 = 5.4). They reach up
    // to 19.2, well above the height where shapes drop in.
    for (float side : {-1.0f, 1.0f})
    {
        GameObject& wall = scene.CreateObject("Wall");
        wall.GetTransform().SetPosition({side * (halfWidth + 0.5f), 0, 0});
        wall.AddComponent<BoxCollider>(Vector2{1.0f, halfHeight * 4});
    }
}

void BuildTurret(Scene& scene)
{
    GameObject& turret = scene.CreateObject("Turret");
    turret.GetTransform().SetPosition({0, groundTop + 0.55f, 0});
    // The component moves and tilts this root; the parts below are its children and follow along.
    turret.AddComponent<DemoTurret>();
    // Orders 10 to 13 layer the turret: the body hides the barrel's foot, and the wheels lie in
    // front.
    auto& barrel = Shape(scene, "Barrel", &turret, ShapeKind::RoundedRectangle, {0.34f, 1.25f}, {0, 0.75f}, SortingLayer::Actors, 10);
    barrel.cornerRadius = 0.12f;
    barrel.style = ShapeStyle::Outlined(Color::Hex(0xE0E4EE), Color::Hex(0x9AA0B4), 0.05f);
    auto& body = Shape(scene, "Body", &turret, ShapeKind::RoundedRectangle, {1.3f, 0.8f}, {0, 0.1f}, SortingLayer::Actors, 11);
    body.cornerRadius = 0.28f;
    body.style = ShapeStyle::Outlined(Color::Hex(0xF2C14E), Color::Hex(0xB8892A), 0.06f);
    // Must come after the style assignment, which replaces the whole style.
    body.style.gradient = true;
    body.style.fillBottom = Color::Hex(0xD9A83A);
    auto& stripe = Shape(scene, "Highlight", &turret, ShapeKind::RoundedRectangle, {0.9f, 0.1f}, {0, 0.34f}, SortingLayer::Actors, 12);
    stripe.cornerRadius = 0.05f;
    stripe.style = ShapeStyle::Filled(Color::Hex(0xFFE6A0, 0.8f));
    for (float side : {-0.42f, 0.42f})
    {
        auto& wheel = Shape(scene, "Wheel", &turret, ShapeKind::Ellipse, {0.42f, 0.42f}, {side, -0.36f}, SortingLayer::Actors, 13);
        wheel.style = ShapeStyle::Outlined(Color::Hex(0x2B2F3A), Color::Hex(0x1E2129), 0.05f);
    }
}

void BuildLabels(Scene& scene)
{
    auto label = [&](const char* text, float y, float size, Color color) {
        GameObject& go = scene.CreateObject("Label");
        go.GetTransform().SetPosition({0, y, 0});
        auto& t = go.AddComponent<TextRenderer>();
        t.text = text;
        t.fontSize = size;
        t.style.color = color;
        t.maxWidth = halfWidth * 1.8f;
        t.sortingLayer = SortingLayer::WorldUi;
    };
    label("VELTMOOR", 7.6f, 1.05f, Color::Hex(0xFFCC33));
    // A hex escape takes in every hex digit that follows it, so a digit or a letter from a to f
    // directly behind one needs a separate literal.
    label("Defend the town!  \xD0\x97\xD0\xB0\xD1\x89\xD0\xB8\xD1\x82\xD0\xB8 \xD0\xB3\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4!", 6.5f, 0.48f,
          Color::Hex(0xB8C0E0));
}
} // namespace

void BuildDemoScene(Scene& scene)
{
    GameObject& camera = scene.CreateObject("Main Camera");
    // The orthographic size is half the visible height.
    camera.AddComponent<Camera>().orthographicSize = halfHeight;
    BuildBackdrop(scene);
    BuildTurret(scene);
    BuildLabels(scene);
    scene.CreateObject("Rain").AddComponent<DemoRain>();
}

} // namespace Veltmoor::Demo
