/*
 * Checks what the headless game draws by running the executable with --screenshot and examining
 * the PNG it leaves. One test decodes the picture and samples a few pixels against expected
 * colours; the other compares the raw file bytes of two runs with the same seed. Each works in a
 * temporary folder named after the process id, which keeps simultaneous test processes apart, and
 * removes it at the end.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace
{
struct Rgb
{
    int r, g, b;
};

// Rows are stepped by pitch, not width times pixel size, because a surface may pad its rows.
// Coordinates are not checked, so they must lie inside the surface.
Rgb PixelAt(SDL_Surface* s, int x, int y)
{
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_GetRGB(pixel, s->format, &r, &g, &b);
    return {r, g, b};
}

// Each channel may differ by 8 either way: a wanted 0x14, which is 20, accepts 12 to 28.
void ExpectNear(Rgb got, Rgb want, const char* where)
{
    EXPECT_NEAR(got.r, want.r, 8) << where;
    EXPECT_NEAR(got.g, want.g, 8) << where;
    EXPECT_NEAR(got.b, want.b, 8) << where;
}
} // namespace

TEST(HeadlessScreenshot, ShowsTheSceneAtPhoneSize)
{
    const auto dir = std::filesystem::temp_directory_path() / ("veltmoor-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto png = dir / "frame.png";
    const std::string command = std::string(VELTMOOR_EXE) + " --headless --frames 3 --data-dir " +
                                (dir / "data").string() + " --screenshot " + png.string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    SDL_Surface* shot = IMG_Load(png.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    SDL_LockSurface(shot);
    ExpectNear(PixelAt(shot, 4, 2), {0x14, 0x1A, 0x2E}, "sky at the top");
    ExpectNear(PixelAt(shot, 270, 940), {0x3A, 0x2F, 0x4A}, "ground at the bottom");
    const Rgb moon = PixelAt(shot, 435, 260);
    EXPECT_GT(moon.r, 220) << "the moon shines over the skyline";
    EXPECT_GT(moon.b, 160);
    SDL_UnlockSurface(shot);
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(dir);
}

TEST(HeadlessScreenshot, ASeededRunRepeatsExactly)
{
    const auto dir = std::filesystem::temp_directory_path() / ("veltmoor-seed-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The data folder is named after the picture, as in "a.png-data", so the second run cannot
    // pick up saves from the first.
    auto shoot = [&](int seed, const char* name)
    {
        const auto png = dir / name;
        const std::string command = std::string(VELTMOOR_EXE) + " --headless --frames 40 --seed " +
                                    std::to_string(seed) + " --data-dir " + (dir / name).string() + "-data" +
                                    " --screenshot " + png.string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(png, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = shoot(7, "a.png");
    // A picture that could not be opened reads as an empty string, and two of those would compare
    // equal below.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, shoot(7, "b.png"));
    std::filesystem::remove_all(dir);
}
