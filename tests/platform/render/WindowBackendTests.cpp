// The window backend under SDL's dummy video driver (the test environment sets it): the same drawing
// path as on a desktop, read back between Render and Present as a screenshot would be.
#include "RenderFixture.h"

#include "platform/render/ShapeRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

TEST(WindowBackend, DrawsLetterboxedAndScreenshotsBeforePresent)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("render test", 0, 0, 400, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto backend = SdlRenderBackend::ForWindow(window, false);
        ASSERT_NE(backend, nullptr);
        RenderFixture f(std::move(backend));
        f.camera->orthographicSize = 24.0f; // 480 px tall: 10 px per unit
        ShapeRenderer& s = f.Make("gold", {0, 0}).AddComponent<ShapeRenderer>();
        s.style = ShapeStyle::Filled(Color::Hex(0xFFCC33));
        s.size = {4, 4};
        f.Frame();
        EXPECT_EQ(f.render->Backend().Viewport(), (Rect{65, 0, 270, 480}));
        Image pixels;
        ASSERT_TRUE(f.render->Backend().ReadPixels(pixels));
        EXPECT_EQ(pixels.Width(), 270);
        EXPECT_LE(ColorDistance(pixels.Get(135, 240), Color::Hex(0xFFCC33)), 3);
        EXPECT_LE(ColorDistance(pixels.Get(5, 5), Color::Hex(0x141A2E)), 3);

        const auto path = std::filesystem::path(::testing::TempDir()) / "render_window_shot.png";
        std::filesystem::remove(path);
        f.render->RequestScreenshot(path.string());
        f.render->Present();
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
