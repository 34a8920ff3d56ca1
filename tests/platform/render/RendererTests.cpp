/*
 * Checks renderers from two sides. Over the null backend the tests count items, registrations and
 * texture uploads, which shows when something is submitted; over the offscreen software backend
 * they read pixels back, which shows where and how it is drawn. Both go through the fixture's
 * Frame, which updates the scene, renders, and only then flushes destroyed objects.
 */
#include "RenderFixture.h"

#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

TEST(Renderers, DrawOnlyWhileActiveEnabledAndVisible)
{
    RenderFixture f(std::make_unique<NullRenderBackend>());
    GameObject& go = f.Make("box");
    ShapeRenderer& box = go.AddComponent<ShapeRenderer>();
    // Every call runs a full frame before reading the count, so calling it twice in a row also
    // moves the scene on by two frames.
    auto items = [&]
    {
        f.Frame();
        return f.render->LastStats().items;
    };
    EXPECT_EQ(f.render->RendererCount(), 1u);
    EXPECT_EQ(items(), 1u);
    box.visible = false;
    EXPECT_EQ(items(), 0u);
    box.visible = true;
    box.SetEnabled(false);
    // Disabling removes the renderer from the system's list at once, with no frame in between.
    EXPECT_EQ(f.render->RendererCount(), 0u);
    EXPECT_EQ(items(), 0u);
    box.SetEnabled(true);
    go.SetActive(false);
    EXPECT_EQ(items(), 0u);
    go.SetActive(true);
    EXPECT_EQ(items(), 1u);
    // Destroy takes effect in the flush at the end of a frame, after rendering. The next frame
    // therefore still draws the box, and the one after it does not.
    f.scene->Destroy(go);
    EXPECT_EQ(items(), 1u); // still there for the frame of its Destroy
    EXPECT_EQ(items(), 0u);
    EXPECT_EQ(f.render->RendererCount(), 0u);
}

// A run nobody watches draws nothing, yet the camera still learns the screen it would draw on (a bot
// aims through it).
TEST(Renderers, WithDrawingOffNothingIsSubmittedButTheCameraKeepsItsViewport)
{
    RenderFixture f(std::make_unique<NullRenderBackend>());
    f.Make("box").AddComponent<ShapeRenderer>();
    f.render->SetDrawing(false);
    f.Frame();
    EXPECT_EQ(f.render->LastStats().items, 0u);
    EXPECT_EQ(f.camera->ViewportSize(), f.null->Viewport().Size());
    f.render->SetDrawing(true);
    f.Frame();
    EXPECT_EQ(f.render->LastStats().items, 1u);
}

TEST(Renderers, LiveWithoutARenderSystemOrAfterItIsGone)
{
    Time time;
    Scene scene(time);
    scene.CreateObject("lonely").AddComponent<ShapeRenderer>().SetEnabled(false); // no system: nothing to do

    auto render = std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>());
    scene.SetSystem<RenderSystem>(render.get());
    ShapeRenderer& shape = scene.CreateObject("shape").AddComponent<ShapeRenderer>();
    EXPECT_EQ(shape.System(), render.get());
    render.reset(); // the frame loop tore rendering down first: the renderer is detached, not dangling
    EXPECT_EQ(shape.System(), nullptr);
    // Disabling normally unregisters from the render system, so this call depends on the pointer
    // having been cleared when that system was destroyed.
    shape.SetEnabled(false);
}

namespace
{
struct PoseRender : ::testing::Test
{
    RenderFixture f{SdlRenderBackend::Offscreen(180, 320)};
    Image pixels;
    // Must run before At, which samples the image filled here. The view covers x from -9 to 9 and
    // y from -16 to 16 in world units, so sample points have to stay within that.
    void Draw()
    {
        f.Frame();
        ASSERT_TRUE(f.render->Backend().ReadPixels(pixels));
    }
    Color At(Vector2 world) const { return f.WorldPixel(pixels, world); }
};
} // namespace

TEST_F(PoseRender, ChildrenDrawAtTheirWorldPose)
{
    GameObject& parent = f.Make("parent", {2, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    // The offset {3, 0} is doubled to {6, 0}, turned to {0, 6} and moved by the parent to {2, 6}.
    // The upright shape spans x 1.5 to 2.5 and y 5 to 7, so {2, 6.8} hits it and {2.8, 6} misses;
    // without the rotation both results would swap.
    ShapeRenderer& child = f.Make("child", {3, 0}, &parent).AddComponent<ShapeRenderer>();
    child.style = ShapeStyle::Filled(Color::Hex(0xFF5A6E));
    child.size = {1, 0.5f}; // 2 x 1 after the parent's scale, turned upright by its rotation
    Draw();
    EXPECT_LE(ColorDistance(At({2, 6}), Color::Hex(0xFF5A6E)), 3);
    EXPECT_LE(ColorDistance(At({2, 6.8f}), Color::Hex(0xFF5A6E)), 3);
    EXPECT_LE(ColorDistance(At({2.8f, 6}), Color::Hex(0x141A2E)), 3);
}

TEST_F(PoseRender, SpritesFlipTheirPictureAndHonourThePivot)
{
    Image halves(8, 1); // wide enough that filtering never blends the halves where we look
    for (int x = 0; x < 8; ++x)
        halves.Set(x, 0, Color::Hex(x < 4 ? 0x3FCF6E : 0x3B82F6));
    const TextureId texture = f.render->Textures().Add(std::move(halves));
    auto sprite = [&](Vector2 at, bool flip) -> SpriteRenderer&
    {
        SpriteRenderer& s = f.Make("sprite", at).AddComponent<SpriteRenderer>();
        s.material.mainTexture = texture;
        s.size = {4, 2};
        s.pivot = {0, 0}; // lower-left corner at the position
        s.flipX = flip;
        return s;
    };
    // With its pivot at the lower left, this sprite spans x -6 to -2 and y 4 to 6, and its halves
    // meet at x = -4. The samples at -5 and -3 sit in the middle of each half.
    sprite({-6, 4}, false);
    // Flipping mirrors the picture inside the same rectangle rather than about the pivot, so the
    // same x positions are sampled with the colours exchanged.
    sprite({-6, -4}, true);
    Draw();
    EXPECT_LE(ColorDistance(At({-5, 5}), Color::Hex(0x3FCF6E)), 3);
    EXPECT_LE(ColorDistance(At({-3, 5}), Color::Hex(0x3B82F6)), 3);
    EXPECT_LE(ColorDistance(At({-5, -3}), Color::Hex(0x3B82F6)), 3);
    EXPECT_LE(ColorDistance(At({-3, -3}), Color::Hex(0x3FCF6E)), 3);
    EXPECT_LE(ColorDistance(At({-6.5f, 5}), Color::Hex(0x141A2E)), 3); // nothing left of the pivot
}

TEST(Renderers, TexturesUploadedAfterLoadingAreNotUploadedAgainWhenFirstDrawn)
{
    RenderFixture f(std::make_unique<NullRenderBackend>());
    const TextureId picture = f.render->Textures().Add(Image(8, 8, Color::White()), "picture");
    f.render->UploadTextures();
    // Taken before the first draw, so any upload made while drawing the frame would raise the
    // count above it.
    const std::size_t uploaded = f.null->TextureUploads();
    EXPECT_EQ(uploaded, f.render->Textures().Count()); // the store's own textures too
    SpriteRenderer& sprite = f.Make("sprite").AddComponent<SpriteRenderer>();
    sprite.material.mainTexture = picture;
    f.Frame();
    EXPECT_EQ(f.null->TextureUploads(), uploaded);
}
