// Counters change their number many times a second in play: once their fonts are open, laying out and
// fitting a number never seen before (new digits, new pairs of digits) must not reach for the heap.
#include "bench/support/AllocationCounter.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextPainter.h"
#include "platform/render/TextureStore.h"

#include <gtest/gtest.h>

#include <string>

using namespace Veltmoor::Platform;

TEST(TextAllocation, NewNumbersInOpenFontsAllocateNothing)
{
    TextureStore textures;
    FontLibrary fonts{textures};
    TextPainter painter;
    constexpr int MinPx = 12, MaxPx = 30;
    for (int px = MinPx; px <= MaxPx; ++px)
        fonts.Get(FontFace::Bold, px);
    fonts.Get(FontFace::Regular, MinPx);
    // The painter's buffers, once: a narrow box breaks a number into lines.
    painter.BestFitSize(fonts, FontFace::Bold, "+0000000", {40, 80}, MinPx, MaxPx);

    // A wide box fits at the largest size; a narrow one makes the fit search walk down the sizes.
    const struct
    {
        const char* what;
        Vector2 box;
    } cases[] = {{"fits at the largest size", {400, 80}}, {"searched", {40, 80}}};
    for (const auto& c : cases)
    {
        std::string numbers[100];
        for (int n = 0; n < 100; ++n)
            numbers[n] = "+" + std::to_string(n * 37 + 1000);
        const long long before = Veltmoor::Bench::allocationCount.load();
        for (const std::string& text : numbers)
        {
            painter.BestFitSize(fonts, FontFace::Bold, text, c.box, MinPx, MaxPx);
            painter.Measure(fonts.Get(FontFace::Regular, MinPx), text);
        }
        EXPECT_EQ(Veltmoor::Bench::allocationCount.load() - before, 0) << c.what;
    }
}
