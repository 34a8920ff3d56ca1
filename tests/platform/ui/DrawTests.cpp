/*
 * Checks how canvases are ordered, scaled, hit and drawn together with world shapes. Tests of
 * colours render to an offscreen software backend and read pixels back, and are skipped when none
 * can be made; the others use a null backend and look at sizes, item counts, meshes and raycasts.
 * The UI system submits its canvases to a render system between AttachRenderer and DetachRenderer.
 * In each test the render system is declared before the fixture, so it outlives the scene and the
 * UI.
 */
#include "UiFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// The render system owns its backend. The null one supplies a viewport size and item counts but no
// pixels to check.
std::unique_ptr<RenderSystem> NullRender(int w, int h)
{
    return std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>(w, h));
}
} // namespace

TEST(UiDraw, CanvasesGoAfterTheWorldInSortOrder)
{
    auto backend = SdlRenderBackend::Offscreen(108, 192);
    if (!backend) GTEST_SKIP() << "no software renderer";
    auto render = std::make_unique<RenderSystem>(std::move(backend));
    UiFixture f;
    f.ui.AttachRenderer(*render);
    f.scene.SetSystem<RenderSystem>(render.get());
    // A big white world shape, a high canvas made first and the low one (blue) last, overlapping.
    GameObject& shape = f.scene.CreateObject("Shape");
    shape.AddComponent<ShapeRenderer>().size = {30, 30};
    // Made before LowBox but with the higher sort order, so drawing in order of creation would put
    // blue on top.
    Canvas& high = f.MakeCanvas("High", 10);
    f.Box(high.GetRectTransform(), "HighBox", {0, 0}, {400, 400})
        .GetGameObject()
        .GetComponent<UiImage>()
        ->SetColor(Color(1, 0, 0));
    f.Box(*f.canvasRect, "LowBox", {200, 0}, {400, 400})
        .GetGameObject()
        .GetComponent<UiImage>()
        ->SetColor(Color(0, 0, 1));
    render->Render();
    // One mesh per canvas, listed in drawing order with the lowest sort order first.
    ASSERT_EQ(f.ui.Meshes().size(), 2u);
    EXPECT_EQ(f.ui.Meshes()[0].canvas, f.canvas);
    EXPECT_EQ(f.ui.Meshes()[1].canvas, &high);
    Image shot;
    ASSERT_TRUE(render->Backend().ReadPixels(shot));
    // The canvas is scaled by 108 / 1080 = 0.1, so HighBox covers x 34..74 and LowBox 54..94.
    // Pixel 64 lies in both, 85 in the low one alone and (10, 10) in neither.
    const Color centre = shot.Get(64, 96), lowOnly = shot.Get(85, 96), world = shot.Get(10, 10);
    EXPECT_GT(centre.r, 0.9f) << "the higher sort order covers the lower canvas";
    EXPECT_GT(lowOnly.b, 0.9f);
    EXPECT_LT(lowOnly.r, 0.1f);
    EXPECT_GT(world.r + world.g + world.b, 2.5f) << "the world shape shows where no canvas draws";
    f.ui.DetachRenderer();
}

TEST(UiDraw, FollowsTheRenderersViewport)
{
    auto render = NullRender(540, 960);
    UiFixture f;
    f.ui.AttachRenderer(*render);
    render->Render();
    EXPECT_EQ(f.ui.ScreenSize(), (Vector2{540, 960}));
    // Half of 1080 × 1920 in both directions, so width and height agree on the scale.
    EXPECT_FLOAT_EQ(f.canvas->ScaleFactor(), 0.5f);
    f.ui.DetachRenderer();
}

TEST(UiDraw, DetachedSystemSubmitsNothing)
{
    auto render = NullRender(540, 960);
    UiFixture f;
    f.Box(*f.canvasRect, "Box", {0, 0}, {100, 100});
    f.ui.AttachRenderer(*render);
    render->Render();
    // LastStats describes the latest Render, so the count is kept before the next one replaces it.
    const std::size_t attached = render->LastStats().items;
    f.ui.DetachRenderer();
    render->Render();
    // The box still exists; just its submission has stopped.
    EXPECT_LT(render->LastStats().items, attached);
}

TEST(WorldCanvas, IsSeenAndTouchedThroughTheCamera)
{
    auto render = NullRender(1080, 1920);
    UiFixture f;
    f.scene.SetSystem<RenderSystem>(render.get());
    GameObject& camObject = f.scene.CreateObject("Camera");
    Camera& camera = camObject.AddComponent<Camera>();
    camera.orthographicSize = 9.6f; // 100 pixels per world unit on 1080 × 1920
    Canvas& world = f.MakeCanvas("Label", 0);
    world.SetMode(CanvasMode::WorldSpace);
    world.SetCamera(&camera);
    RectTransform& root = world.GetRectTransform();
    root.SetSizeDelta({200, 100});
    root.GetTransform().SetLocalPosition({2, 3, 0});
    root.SetLocalScale({0.01f, 0.01f}); // one reference unit is a hundredth of a world unit
    RectTransform& box = f.Box(root, "Bar", {0, 0}, {200, 100});
    // The bar covers world x 1..3, y 2.5..3.5: screen x 640..840, y 610..710.
    const auto corners = box.ScreenCorners();
    // Screen y grows downwards from the top: 960 - 3.5 × 100 = 610, and x is 540 + 1 × 100 = 640.
    // Corner 1 is the top left and corner 3 the bottom right.
    EXPECT_NEAR(corners[1].x, 640, 1e-2f);
    EXPECT_NEAR(corners[1].y, 610, 1e-2f);
    EXPECT_NEAR(corners[3].x, 840, 1e-2f);
    EXPECT_NEAR(corners[3].y, 710, 1e-2f);
    EXPECT_EQ(f.ui.Raycast({700, 650}), box.GetGameObject().GetComponent<UiImage>());
    // 600 is left of the bar's edge at 640, and the empty overlay canvas takes no hits.
    EXPECT_EQ(f.ui.Raycast({600, 650}), nullptr);
    // One unit is 100 pixels, so the left edge goes from 640 to 540. The corners follow the camera
    // without a render in between.
    camObject.GetTransform().SetLocalPosition({1, 0, 0}); // the camera pans right: the bar moves left
    EXPECT_NEAR(box.ScreenCorners()[1].x, 540, 1e-2f);
    // World canvases lie under overlay ones.
    f.Box(*f.canvasRect, "Overlay", {160, 310}, {100, 100});
    camObject.GetTransform().SetLocalPosition({0, 0, 0});
    // The overlay box is centred on 540 + 160 = 700 and 960 - 310 = 650, a pixel the bar covers
    // too, so the hit shows which canvas is on top.
    EXPECT_EQ(f.ui.Raycast({700, 650})->GetGameObject().Name(), "Overlay");
    // Called directly because nothing renders in this test.
    f.ui.BuildMeshes();
    ASSERT_EQ(f.ui.Meshes().size(), 2u);
    EXPECT_TRUE(f.ui.Meshes()[0].worldSpace);
    EXPECT_FALSE(f.ui.Meshes()[1].worldSpace);
}

TEST(WorldCanvas, DrawsInsideAWorldSortingLayerWhenGivenOne)
{
    auto backend = SdlRenderBackend::Offscreen(108, 192);
    if (!backend) GTEST_SKIP() << "no software renderer";
    auto render = std::make_unique<RenderSystem>(std::move(backend));
    UiFixture f;
    f.ui.AttachRenderer(*render);
    f.scene.SetSystem<RenderSystem>(render.get());
    Camera& camera = f.scene.CreateObject("Camera").AddComponent<Camera>();
    camera.orthographicSize = 9.6f; // 10 px per unit: world (0, 0) is pixel (54, 96)
    // Adds a filled rectangle centred on a world point and returns its renderer, so a test can
    // change its visibility later.
    auto shape = [&](const char* name, Vector2 at, Vector2 size, Color color, int layer, int order)
    {
        GameObject& go = f.scene.CreateObject(name);
        go.GetTransform().SetLocalPosition({at, 0});
        ShapeRenderer& r = go.AddComponent<ShapeRenderer>();
        r.size = size;
        r.style = ShapeStyle::Filled(color);
        r.sortingLayer = layer;
        r.orderInLayer = order;
        return &r;
    };
    shape("Zombie", {0, 0}, {30, 30}, Color::White(), SortingLayer::Actors, 0);
    shape("Foreground", {-1, 0}, {2, 10}, Color(0, 1, 0), 400, 0);                                  // x -2..0
    ShapeRenderer* coin = shape("Coin", {1, 0}, {2, 10}, Color(0, 0, 1), SortingLayer::WorldUi, 1); // x 0..2
    // Hidden at first, so that the right half compares the bar with the actors layer alone.
    coin->visible = false;
    // A red health bar over x -2..2 on a world canvas.
    Canvas& bars = f.MakeCanvas("Bars");
    bars.SetMode(CanvasMode::WorldSpace);
    bars.SetCamera(&camera);
    // Makes the canvas 400 × 0.01 = 4 world units wide, centred on the origin. It is a lambda
    // because the size has to be set again after the overlay mode below.
    auto place = [&]
    {
        bars.GetRectTransform().SetSizeDelta({400, 400});
        bars.GetRectTransform().SetLocalScale({0.01f, 0.01f});
        bars.GetTransform().SetLocalPosition({0, 0, 0});
    };
    place();
    f.Box(bars.GetRectTransform(), "Bar", {0, 0}, {400, 400})
        .GetGameObject()
        .GetComponent<UiImage>()
        ->SetColor(Color(1, 0, 0));
    // Renders a new frame and names the colour in the middle row, at world y 0. White fails each
    // test because its other channels are high too, so an uncovered zombie would come out as '?'.
    auto seen = [&](int x)
    {
        render->Render();
        Image shot;
        EXPECT_TRUE(render->Backend().ReadPixels(shot));
        const Color c = shot.Get(x, 96);
        return c.r > 0.9f && c.g < 0.1f   ? 'R'
               : c.g > 0.9f && c.r < 0.1f ? 'G'
               : c.b > 0.9f && c.r < 0.1f ? 'B'
                                          : '?';
    };
    // Pixels 44 and 64 are world x -1 and 1: the middle of the foreground shape, and the middle of
    // the coin, which has just the zombie behind it while hidden.
    const int behindForeground = 44, overZombie = 64;
    EXPECT_EQ(seen(behindForeground), 'R') << "by default over the whole world";
    // The bar now lies between layers: above Actors but below the foreground's 400.
    bars.SetWorldSorting(SortingLayer::WorldUi, 0);
    EXPECT_TRUE(bars.DrawsInWorld());
    EXPECT_EQ(seen(behindForeground), 'G') << "under the foreground layer";
    EXPECT_EQ(seen(overZombie), 'R') << "over the actors layer";
    coin->visible = true;
    EXPECT_EQ(seen(overZombie), 'B') << "under a later order of its own layer";
    // The coin also has order 1, so this settles the tie between a canvas and a renderer.
    bars.SetWorldSorting(SortingLayer::WorldUi, 1);
    EXPECT_EQ(seen(overZombie), 'R') << "at an equal order, after the renderers";
    // The world sorting is still set here; the mode alone makes DrawsInWorld false.
    bars.SetMode(CanvasMode::ScreenOverlay);
    EXPECT_FALSE(bars.DrawsInWorld()) << "an overlay canvas ignores a world sorting";
    bars.SetMode(CanvasMode::WorldSpace);
    place(); // the overlay had fitted it to the screen
    // Without a sorting the canvas returns to its default place, so the foreground is covered
    // again.
    bars.ClearWorldSorting();
    EXPECT_EQ(seen(behindForeground), 'R');
    f.ui.DetachRenderer();
}
