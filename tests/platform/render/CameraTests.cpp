/*
 * Checks the arithmetic between pixels and world units, first on bare CameraView values and then
 * through a Camera in a rendered scene. A letterboxed viewport is cut from the window, and its
 * size together with the camera's position and orthographic size decides both conversions. Camera
 * settings are made before a frame is run, since the renderer's view is read after it.
 */
#include "RenderFixture.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
struct LetterboxCase
{
    int width, height;
    Rect expected;
};
} // namespace

TEST(CameraView, LetterboxKeepsTheLargestCentredNineBySixteenArea)
{
    // For 1920x1080 the width is 1080 * 9 / 16 = 607.5, rounded to 608, and the bar is (1920 -
    // 608) / 2 = 656. For 1000x1000 the width 562.5 becomes 563 and the bar 218.5 is cut to 218. A
    // window without area gives an empty rectangle.
    const LetterboxCase cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}}, // exact
        {540, 960, {0, 0, 540, 960}},
        {1920, 1080, {656, 0, 608, 1080}}, // landscape: bars left and right
        {1000, 1000, {218, 0, 563, 1000}},
        {720, 1600, {0, 160, 720, 1280}}, // taller than 9:16: bars top and bottom
        {1081, 1920, {0, 0, 1080, 1920}}, // odd pixel goes to the bar
        {0, 600, {}},
        {600, -1, {}},
    };
    for (const LetterboxCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(CameraView::Letterbox(c.width, c.height), c.expected);
    }
}

TEST(CameraView, ScreenAndWorldConvertBothWays)
{
    const CameraView views[] = {
        {{0, 0}, 9.6f, {1080, 1920}},
        {{3.5f, -2.0f}, 5.0f, {540, 960}},
        {{-100, 40}, 16.0f, {608, 1080}},
    };
    for (const CameraView& view : views)
    {
        SCOPED_TRACE(testing::Message() << "size " << view.orthographicSize << " at " << view.position.x);
        // The centre of the viewport is the camera's position; its top-left corner is up and left.
        const Vector2 centre = view.ScreenToWorld(view.viewportSize * 0.5f);
        EXPECT_NEAR(centre.x, view.position.x, 1e-4f);
        EXPECT_NEAR(centre.y, view.position.y, 1e-4f);
        // Orthographic size is half the visible height, and times the aspect it is half the width.
        // The second view has 5 and 5 * 540 / 960 = 2.8125, so its corner is at (0.6875, 3). World
        // y grows upwards while screen y grows downwards, hence the plus.
        const Vector2 corner = view.ScreenToWorld({0, 0});
        EXPECT_NEAR(corner.x, view.position.x - view.orthographicSize * view.Aspect(), 1e-3f);
        EXPECT_NEAR(corner.y, view.position.y + view.orthographicSize, 1e-3f);
        // The last point lies outside the viewport, so neither conversion may clamp.
        for (const Vector2 p :
             {Vector2{0, 0}, Vector2{123.5f, 77.25f}, view.viewportSize, Vector2{-20, 2000}})
        {
            const Vector2 back = view.WorldToScreen(view.ScreenToWorld(p));
            EXPECT_NEAR(back.x, p.x, 1e-2f);
            EXPECT_NEAR(back.y, p.y, 1e-2f);
        }
    }
}

TEST(CameraView, DegenerateNumbersStayFinite)
{
    // Both the size and the viewport are zero, and both act as divisors in the conversions.
    CameraView view{{0, 0}, 0.0f, {0, 0}};
    const Vector2 p = view.ScreenToWorld({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_GT(view.PixelsPerUnit(), 0.0f);
}

TEST(Camera, FollowsItsTransformAndTheBackendViewport)
{
    RenderFixture f(std::make_unique<NullRenderBackend>(1920, 1080));
    f.camera->GetTransform().SetPosition({2.0f, 3.0f, 0.0f});
    f.camera->orthographicSize = 5.0f;
    f.Frame();
    EXPECT_EQ(f.camera->ViewportSize(), Vector2(608, 1080));
    EXPECT_EQ(f.render->MainCamera(), f.camera);
    // Half of 608x1080: screen points count from the viewport's corner, not from the window's, so
    // the 656 pixel bar is not added.
    const Vector2 centre = f.camera->ScreenToWorld({304, 540});
    EXPECT_NEAR(centre.x, 2.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 3.0f, 1e-4f);
    // 1080 pixels over a visible height of 2 * 5 units.
    EXPECT_NEAR(f.render->View().PixelsPerUnit(), 108.0f, 1e-3f);

    f.camera->SetEnabled(false);
    // Checked before the next frame: a disabled camera stops being the main one at once.
    EXPECT_EQ(f.render->MainCamera(), nullptr);
    f.Frame(); // falls back to the default view rather than failing
    EXPECT_NEAR(f.render->View().orthographicSize, 9.6f, 1e-6f);
}
