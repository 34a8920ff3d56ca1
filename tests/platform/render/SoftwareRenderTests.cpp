// Draws through the offscreen software renderer and reads the pixels back.
#include "RenderFixture.h"

#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
const Color Lives = Color::Hex(0xFF5A6E);
const Color Gold = Color::Hex(0xFFCC33);
const Color Rim = Color::Hex(0xC98A12);
const Color Primary = Color::Hex(0x3FCF6E);
const Color Crystal = Color::Hex(0x56D8FF);
const Color Secondary = Color::Hex(0x3B82F6);
const Color Sky = Color::Hex(0x141A2E);

// Shared setup for the pixel tests. A test places its shapes with Shape, calls Draw once, then
// reads colours with At. The view is 18 x 32 world units on 180 x 320 pixels.
struct SoftwareRender : ::testing::Test
{
    RenderFixture f{SdlRenderBackend::Offscreen(180, 320)};
    // Filled by Draw; At reads from this copy, so it is meaningful only after Draw and does not
    // follow later changes to the scene.
    Image pixels;

    ShapeRenderer& Shape(const char* name, Vector2 at, ShapeKind kind, Vector2 size, Color fill,
                         int layer = 0)
    {
        ShapeRenderer& s = f.Make(name, at).AddComponent<ShapeRenderer>();
        s.shape = kind;
        s.size = size;
        s.style = ShapeStyle::Filled(fill);
        s.sortingLayer = layer;
        return s;
    }
    // Renders one frame and copies it into pixels. ASSERT_TRUE returns from the function it stands
    // in, which is why Draw is void.
    void Draw()
    {
        f.Frame();
        ASSERT_TRUE(f.render->Backend().ReadPixels(pixels));
    }
    // World point to the pixel that shows it (10 px per unit, origin at 90, 160).
    Color At(Vector2 world) const { return f.WorldPixel(pixels, world); }
};

// Covers the bottom right 10 x 10 pixels. Its layer of -30000 is far below the world square's
// 30000 in the test that uses it, so it can end up on top only if screen space is drawn after the
// world regardless of layer.
void SubmitOverlay(RenderSystem& rs)
{
    rs.Draws().AddQuad(DrawState::Screen(-30000), Rect{170, 310, 10, 10}, Secondary);
}

struct ProbeCase
{
    // Printed through SCOPED_TRACE, so a failure tells which probe missed.
    const char* what;
    Vector2 world;
    Color expected;
};
} // namespace

TEST_F(SoftwareRender, ShapesLandWherePlacedInTheirColours)
{
    ASSERT_NE(f.software, nullptr);
    // Spans x -6 to -2. The probes at -5.8 and -6.3 sit two pixels inside and three outside its
    // left edge, which pins both position and width.
    Shape("rect", {-4, 8}, ShapeKind::Rectangle, {4, 2}, Lives);
    ShapeRenderer& coin = Shape("coin", {4, 8}, ShapeKind::Ellipse, {4, 4}, Gold);
    // The rim probe at x = 5.8 is 1.8 from the centre of a coin with radius 2, so it must hit the
    // outline and not the face.
    coin.style = ShapeStyle::Outlined(Gold, Rim, 0.4f);
    // The corner's circle is centred at (-2, 0.5). The probe at (-2.9, 1.4) is about 1.27 away,
    // beyond the radius of 1, so the background must show although a square corner would cover it.
    Shape("panel", {0, 0}, ShapeKind::RoundedRectangle, {6, 3}, Primary).cornerRadius = 1.0f;
    ShapeRenderer& gem = Shape("gem", {-4, -8}, ShapeKind::Polygon, {}, Crystal);
    // The tip is at y = -6.5, three pixels below the probe that expects sky.
    gem.points = {{-1.5f, -1.0f}, {1.5f, -1.0f}, {0.0f, 1.5f}};
    // Sorting: the later-submitted green square sits on a lower layer, so the red one covers it.
    Shape("top", {4, -8}, ShapeKind::Rectangle, {2, 2}, Lives, SortingLayer::Actors);
    // Reaches x = 5.5 while the red square ends at 5.0, so the probe at 5.3 sees green.
    Shape("under", {4, -8}, ShapeKind::Rectangle, {3, 3}, Primary, SortingLayer::Default);
    Draw();

    const ProbeCase probes[] = {
        {"rectangle centre", {-4, 8}, Lives},
        {"rectangle is 4 wide", {-5.8f, 8}, Lives},
        {"outside the rectangle", {-6.3f, 8}, Sky},
        {"coin face", {4, 8}, Gold},
        {"coin rim", {5.8f, 8}, Rim},
        {"panel centre", {0, 0}, Primary},
        {"panel corner is rounded off", {-2.9f, 1.4f}, Sky},
        {"panel edge middle", {-2.8f, 0}, Primary},
        {"gem", {0 - 4, -8.5f}, Crystal},
        {"above the gem's tip", {-4, -6.2f}, Sky},
        {"higher layer wins", {4, -8}, Lives},
        {"lower layer shows around it", {5.3f, -8}, Primary},
        {"background", {0, 12}, Sky},
    };
    for (const ProbeCase& p : probes)
    {
        SCOPED_TRACE(p.what);
        // A small tolerance absorbs rounding in colour conversion.
        EXPECT_LE(ColorDistance(At(p.world), p.expected), 3);
    }
}

TEST_F(SoftwareRender, CircleEdgesAreAntiAliased)
{
    Shape("disc", {0, 0}, ShapeKind::Ellipse, {12, 12}, Color::White());
    Draw();
    // Walk the rim: pixels between full white and the background are the smoothing ramp.
    int blended = 0, samples = 0;
    for (int i = 0; i < 90; ++i)
    {
        // Steps of four degrees, converted to radians, so 90 of them go once round the circle.
        const float a = i * 4.0f * 0.0174533f;
        const Vector2 p = f.render->View().WorldToScreen({6.0f * std::cos(a), 6.0f * std::sin(a)});
        // The 3 x 3 block allows for rounding of the rim's position and takes in both sides of the
        // edge: 90 * 9 = 810 samples.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
            {
                const Color c = pixels.Get(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                ++samples;
                // Clearly different from both colours, so neither plain disc nor plain sky is
                // counted.
                if (ColorDistance(c, Color::White()) > 12 && ColorDistance(c, Sky) > 12) ++blended;
            }
    }
    // More than 162 of the 810 must be in between; a hard edge would give none.
    EXPECT_GT(blended, samples / 5);
}

TEST_F(SoftwareRender, EmissionAddsLightAndScreenSpaceDrawsOnTop)
{
    ShapeRenderer& flashed = Shape("flashed", {-4, 0}, ShapeKind::Rectangle, {2, 2}, Color::Hex(0x4FA3B8));
    flashed.material.emission = Color::Hex(0xFF3B3B);
    flashed.material.emissionEnabled = true;
    // Same colour without emission: a control that shows the brightening comes from the flashed
    // square's own material.
    Shape("calm", {4, 0}, ShapeKind::Rectangle, {2, 2}, Color::Hex(0x4FA3B8));
    SpriteRenderer& glow = f.Make("glow", {0, -8}).AddComponent<SpriteRenderer>();
    glow.material.mainTexture = f.render->Textures().Glow();
    glow.material.color = Color::Hex(0xFFB23F);
    glow.blend = BlendMode::Additive;
    glow.size = {6, 6};
    // Centred on pixel (170, 310), so it covers 160 to 180 by 300 to 320, including the place
    // where the overlay goes.
    Shape("world under overlay", {8, -15}, ShapeKind::Rectangle, {2, 2}, Lives, 30000);
    f.render->OnSubmit().Add(Delegate<void(RenderSystem&)>::Bind<&SubmitOverlay>());
    Draw();

    const Color base = Color::Hex(0x4FA3B8), flash = At({-4, 0});
    EXPECT_EQ(flash.R8(), 255); // 0x4F + 0xFF saturates
    // Green is 0xA3 + 0x3B = 222, below 255, so here the exact sum can be checked, unlike in the
    // saturated red.
    EXPECT_NEAR(flash.G8(), base.G8() + 0x3B, 2);
    EXPECT_LE(ColorDistance(At({4, 0}), base), 3);
    // The sprite reaches 3 units from its centre, so a point 2.8 away is close to its edge, where
    // the glow should have faded.
    const Color centre = At({0, -8}), rim = At({0, -10.8f});
    EXPECT_GT(centre.r, Sky.r + 0.5f);
    EXPECT_GT(centre.r, rim.r);
    EXPECT_LE(ColorDistance(pixels.Get(175, 315), Secondary), 3);
}

TEST_F(SoftwareRender, ScreenshotIsAPngOfTheViewport)
{
    Shape("rect", {0, 0}, ShapeKind::Rectangle, {4, 4}, Gold);
    f.Frame();
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "render_screenshot.png").string();
    // A file left by an earlier run could otherwise make the load below succeed.
    std::filesystem::remove(path);
    ASSERT_TRUE(f.render->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 180);
    EXPECT_EQ(loaded->h, 320);
    // RGBA32 means the bytes R, G, B, A in memory on either byte order, so p[0] to p[2] can be
    // read as colours whatever format the loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Row 160, column 90, the middle of the gold square. Rows are stepped by pitch because a
    // surface may pad them.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + 160 * rgba->pitch + 90 * 4;
    EXPECT_LE(ColorDistance(Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f), Gold), 3);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

TEST(SoftwareRenderLetterbox, WideOutputsDrawOnlyTheCentredViewport)
{
    // A 9:16 view that is 320 high is 180 wide, which leaves (400 - 180) / 2 = 110 pixels on each
    // side.
    RenderFixture f(SdlRenderBackend::Offscreen(400, 320));
    f.Frame();
    EXPECT_EQ(f.render->Backend().Viewport(), (Rect{110, 0, 180, 320}));
    Image pixels;
    ASSERT_TRUE(f.render->Backend().ReadPixels(pixels));
    EXPECT_EQ(pixels.Width(), 180);
    // The image covers the viewport alone, so its pixel (0, 0) is sky and not the side bar.
    EXPECT_LE(ColorDistance(pixels.Get(0, 0), Sky), 3);
}

TEST(NullRenderBackendScreenshot, IsRefusedClearly)
{
    // This backend draws no pixels, so SaveScreenshot has to report false.
    RenderFixture f(std::make_unique<NullRenderBackend>());
    f.Frame();
    EXPECT_FALSE(
        f.render->SaveScreenshot((std::filesystem::path(::testing::TempDir()) / "none.png").string()));
}

TEST(SoftwareRenderSwap, NullRunSwitchesOffscreenForItsLastFrame)
{
    RenderFixture f(std::make_unique<NullRenderBackend>(540, 960));
    ShapeRenderer& s = f.Make("coin").AddComponent<ShapeRenderer>();
    s.shape = ShapeKind::Ellipse;
    s.style = ShapeStyle::Filled(Gold);
    s.size = {4, 4};
    f.Frame();
    EXPECT_FALSE(
        f.render->SaveScreenshot((std::filesystem::path(::testing::TempDir()) / "none.png").string()));
    // Hands back the previous backend, and old keeps it alive to the end of the test. The new size
    // differs too, so the next frame must use the new viewport.
    auto old = f.render->ReplaceBackend(SdlRenderBackend::Offscreen(180, 320));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(f.render->ReplaceBackend(nullptr), nullptr); // refused, the offscreen one stays
    f.Frame();
    Image pixels;
    ASSERT_TRUE(f.render->Backend().ReadPixels(pixels));
    EXPECT_LE(ColorDistance(pixels.Get(90, 160), Gold), 3); // textures were uploaded to the new backend
}
