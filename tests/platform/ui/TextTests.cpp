/*
 * Checks how UiText sizes, wraps, aligns and draws its glyphs by measuring the vertices that end
 * up in the UI mesh. A test makes a text with MakeText, changes its settings and calls Drawn,
 * which rebuilds the meshes and returns the bounds of what was drawn. Fonts come from the
 * fixture's own library, attached to the UI system for the life of the fixture. At the default
 * 1080 × 1920 screen the tests treat one reference unit as one pixel; those that pass 540 × 960
 * work at half scale, where rounding to pixels matters.
 */
#include "UiFixture.h"

#include "platform/render/Font.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextPainter.h"
#include "platform/render/TextureStore.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
struct TextFixture : UiFixture
{
    TextureStore textures;
    // Holds on to the texture store, so it is declared after it and destroyed before it.
    FontLibrary fonts{textures};
    TextPainter measurer;

    explicit TextFixture(Vector2 screen = {1080, 1920}) : UiFixture(screen) { ui.SetFonts(&fonts); }
    // The library is a member here while ui belongs to the base, which is destroyed later.
    // Detaching first keeps ui from pointing at fonts that are gone.
    ~TextFixture() { ui.SetFonts(nullptr); }

    UiText& MakeText(RectTransform& parent, const std::string& text, Vector2 size)
    {
        RectTransform& rt = RectTransform::Create(parent, "Text");
        rt.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        UiText& t = rt.GetGameObject().AddComponent<UiText>();
        t.SetText(text);
        return t;
    }

    /// Screen-space bounds of everything drawn (the text only, in these tests).
    Rect Drawn()
    {
        // Settings take effect when the meshes are built, so each call builds them again. The
        // first mesh is the one read, and a test must have nothing else visible in it.
        ui.BuildMeshes();
        const UiMesh& mesh = ui.Meshes()[0].mesh;
        if (mesh.Vertices().empty()) return {};
        // Starts from a real vertex; starting from zero would stretch the bounds to the screen's
        // corner.
        Vector2 lo = mesh.Vertices()[0].position, hi = lo;
        for (const Vertex& v : mesh.Vertices())
        {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    // Measures independently of the size UiText chose. A width of 0 tells the measurer not to
    // wrap. The box is compared directly with pixels, so this holds at full scale only.
    bool Fits(UiText& t, int pixels, Vector2 box)
    {
        const Vector2 size = measurer.Measure(fonts.Get(t.Face(), pixels), t.Text(), t.Wrap() ? box.x : 0.0f);
        return size.x <= box.x && size.y <= box.y;
    }
};

const char* const LongRussian = "Посмотрите рекламу, чтобы получить вторую попытку и продолжить уровень";
} // namespace

TEST(UiText, BestFitTakesTheLargestSizeThatFits)
{
    TextFixture f;
    UiText& t = f.MakeText(*f.canvasRect, LongRussian, {500, 160});
    t.SetBestFit(true, 20, 60);
    // The fitted size is read only after a build, because that is when the text is laid out
    // against its box.
    f.Drawn();
    const int chosen = static_cast<int>(std::lround(t.AppliedFontSize()));
    EXPECT_LT(chosen, 60);
    EXPECT_GT(chosen, 20);
    EXPECT_TRUE(f.Fits(t, chosen, {500, 160}));
    // Together with the line above this proves the choice is the largest: the chosen size fits and
    // one pixel more does not.
    EXPECT_FALSE(f.Fits(t, chosen + 1, {500, 160}));
    const Rect drawn = f.Drawn();
    EXPECT_LE(drawn.width, 500.0f);
    EXPECT_LE(drawn.height, 160.0f);
}

TEST(UiText, BestFitStopsAtItsBounds)
{
    TextFixture f;
    UiText& shortText = f.MakeText(*f.canvasRect, "Play", {500, 160});
    shortText.SetBestFit(true, 20, 60);
    // A 60 × 20 box is too small for this sentence even at 18, so the size stops at the lower
    // bound and the text is left too big for its box.
    UiText& hopeless = f.MakeText(*f.canvasRect, LongRussian, {60, 20});
    hopeless.SetBestFit(true, 18, 60);
    f.Drawn();
    EXPECT_FLOAT_EQ(shortText.AppliedFontSize(), 60.0f);
    EXPECT_FLOAT_EQ(hopeless.AppliedFontSize(), 18.0f);
}

TEST(UiText, BestFitFollowsTheScreenScale)
{
    // On a half-size screen the same text fits at the same reference size, rasterised at half the pixels.
    TextFixture full;
    UiText& a = full.MakeText(*full.canvasRect, LongRussian, {500, 160});
    a.SetBestFit(true, 20, 60);
    full.Drawn();
    TextFixture half({540, 960});
    UiText& b = half.MakeText(*half.canvasRect, LongRussian, {500, 160});
    b.SetBestFit(true, 20, 60);
    half.Drawn();
    // Fonts open at whole pixel sizes, and at half scale one pixel is two reference units, so the
    // two answers can differ slightly.
    EXPECT_NEAR(a.AppliedFontSize(), b.AppliedFontSize(), 4.0f);
}

// One alignment and the edges it should touch. The numbers pick the branch of each switch in the
// test, where 1 is handled by default.
struct AlignCase
{
    Alignment alignment;
    int horizontal; // -1 left edge, 0 centred, 1 right edge
    int vertical;   // -1 top, 0 middle, 1 bottom
};

class TextAlignment : public ::testing::TestWithParam<AlignCase>
{
};

// A 600 × 300 box at the screen centre spans x 240..840, y 810..1110.
TEST_P(TextAlignment, PutsTheBlockWhereItSays)
{
    TextFixture f;
    UiText& t = f.MakeText(*f.canvasRect, "Gold", {600, 300});
    t.SetFontSize(60);
    t.SetAlignment(GetParam().alignment);
    const Rect d = f.Drawn();
    const float slack = 12.0f; // glyph bearings sit a few pixels inside the pen positions
    // Only the edge the alignment names is checked, or the middle for 0; where the other side
    // falls depends on the width of the word.
    switch (GetParam().horizontal)
    {
    case -1:
        EXPECT_NEAR(d.x, 240, slack);
        break;
    case 0:
        EXPECT_NEAR(d.x + d.width * 0.5f, 540, slack);
        break;
    default:
        EXPECT_NEAR(d.x + d.width, 840, slack);
    }
    // Glyphs are shorter than their line, so the vertical checks ask only that they lie within one
    // line of the edge. With a line height of 70, top-aligned text must stay between 810 and 881.
    const float lineHeight = f.fonts.Get(FontFace::Regular, 60).LineHeight();
    switch (GetParam().vertical)
    {
    case -1:
        EXPECT_GE(d.y, 810);
        EXPECT_LE(d.y + d.height, 810 + lineHeight + 1);
        break;
    case 0:
        EXPECT_NEAR(d.y + d.height * 0.5f, 960, lineHeight * 0.25f);
        break;
    default:
        EXPECT_LE(d.y + d.height, 1110 + 1);
        EXPECT_GE(d.y, 1110 - lineHeight - 1);
    }
}

// The four corners and the centre, which exercises each branch of both switches.
INSTANTIATE_TEST_SUITE_P(UiText, TextAlignment,
                         ::testing::Values(AlignCase{Alignment::UpperLeft, -1, -1},
                                           AlignCase{Alignment::MiddleCenter, 0, 0},
                                           AlignCase{Alignment::LowerRight, 1, 1},
                                           AlignCase{Alignment::UpperRight, 1, -1},
                                           AlignCase{Alignment::LowerLeft, -1, 1}));

TEST(UiText, WrapsToTheWidthOrRunsPastItWhenTold)
{
    TextFixture f;
    UiText& t = f.MakeText(*f.canvasRect, LongRussian, {400, 600});
    t.SetFontSize(40);
    const Rect wrapped = f.Drawn();
    EXPECT_LE(wrapped.width, 400.0f);
    // Taller than about three lines, so the sentence must have been broken several times to stay
    // within 400.
    EXPECT_GT(wrapped.height, 3 * f.fonts.Get(FontFace::Regular, 40).LineHeight() - 1);
    t.SetWrap(false);
    const Rect single = f.Drawn();
    EXPECT_GT(single.width, 400.0f);
    EXPECT_LT(single.height, f.fonts.Get(FontFace::Regular, 40).LineHeight() + 1);
}

TEST(UiText, KeptLayoutFollowsTextFaceSizeAndBox)
{
    TextFixture f;
    UiText& t = f.MakeText(*f.canvasRect, "Level 7", {1000, 600});
    t.SetFontSize(40);
    const Rect first = f.Drawn();
    // Drawn twice with no change between, so a layout that was kept must give exactly the same
    // bounds as a new one.
    EXPECT_EQ(f.Drawn(), first) << "an unchanged text draws the same";
    t.SetText("Level 7 of 120");
    const Rect longer = f.Drawn();
    EXPECT_GT(longer.width, first.width * 1.5f) << "new text";
    t.SetFace(FontFace::Bold);
    const Rect bold = f.Drawn();
    EXPECT_GT(bold.width, longer.width) << "new face";
    t.SetFontSize(80);
    const Rect bigger = f.Drawn();
    EXPECT_GT(bigger.width, bold.width * 1.8f) << "new size";
    // Each step changes one property and compares with the step before, so their order matters.
    // Here the box becomes 60% of the single line's width, which forces a second line and nearly
    // doubles the height.
    t.GetRectTransform().SetSizeDelta({bigger.width * 0.6f, 600});
    const Rect narrow = f.Drawn();
    EXPECT_LE(narrow.width, bigger.width * 0.6f);
    EXPECT_GT(narrow.height, bigger.height * 1.8f) << "new box width";
    t.SetLineSpacing(2.0f);
    // Two lines at double spacing take about three line heights where they took two, a growth of
    // about half; the check asks for 30%.
    EXPECT_GT(f.Drawn().height, narrow.height * 1.3f) << "new spacing";
}

TEST(UiText, UprightGlyphsLandOnWholePixels)
{
    TextFixture f({540, 960});
    UiText& t = f.MakeText(*f.canvasRect, "Score 1 250", {500, 100});
    // At half scale this shifts the text by 0.15 and 0.35 pixels, so the glyphs would fall between
    // pixels if they were not rounded.
    t.GetRectTransform().SetAnchoredPosition({0.3f, 0.7f});
    f.ui.BuildMeshes();
    for (const Vertex& v : f.ui.Meshes()[0].mesh.Vertices())
    {
        EXPECT_FLOAT_EQ(v.position.x, std::round(v.position.x));
        EXPECT_FLOAT_EQ(v.position.y, std::round(v.position.y));
    }
}

TEST(UiText, AShrinkingTextKeepsItsFontAndSettlesOnThePixelGrid)
{
    TextFixture f({540, 960});
    UiText& t = f.MakeText(*f.canvasRect, "Last one!", {900, 140});
    t.SetFontSize(96);
    const Rect atRest = f.Drawn();
    // Counted after the first draw, which has already opened the font for the full size.
    const std::size_t fonts = f.fonts.OpenCount();
    // A pop-in: every frame a new scale, each of which would otherwise open a font of its own.
    Rect previous{};
    for (const float scale : {0.05f, 0.2f, 0.37f, 0.6f, 0.83f, 0.97f})
    {
        t.GetRectTransform().SetLocalScale({scale, scale});
        const Rect drawn = f.Drawn();
        // The width must follow the scale although no new font is opened, so the glyphs of the
        // full-size font are being shrunk. Two pixels of difference are allowed.
        EXPECT_NEAR(drawn.width, atRest.width * scale, 2.0f) << scale;
        EXPECT_GT(drawn.width, previous.width) << scale;
        previous = drawn;
    }
    EXPECT_EQ(f.fonts.OpenCount(), fonts);
    // Stopped short of its full size, it is drawn once more at the size it has, glyphs on whole pixels.
    f.Drawn();
    // The scale has not changed since the last pass of the loop, so this draw counts as settled
    // and opens exactly one font, for 96 × 0.5 × 0.97, about 46.6 pixels.
    EXPECT_EQ(f.fonts.OpenCount(), fonts + 1);
    for (const Vertex& v : f.ui.Meshes()[0].mesh.Vertices())
        EXPECT_FLOAT_EQ(v.position.x, std::round(v.position.x));
}

TEST(UiText, TurnedTextTurnsItsGlyphs)
{
    TextFixture f;
    UiText& t = f.MakeText(*f.canvasRect, "Gold gold gold", {600, 100});
    const Rect flat = f.Drawn();
    // A quarter turn swaps width and height, which would not happen if only the pen positions
    // turned and the glyphs stayed upright.
    t.GetTransform().SetLocalEulerAngles({0, 0, 90});
    const Rect turned = f.Drawn();
    EXPECT_NEAR(turned.width, flat.height, 2.0f);
    EXPECT_NEAR(turned.height, flat.width, 2.0f);
}

TEST(UiText, IsClippedByMasksAndSilentWithoutFonts)
{
    TextFixture f;
    RectTransform& viewport = f.Box(*f.canvasRect, "Viewport", {0, 0}, {300, 60});
    // Box comes with an image whose vertices would land in the same mesh; switched off, it leaves
    // just the text to measure.
    viewport.GetGameObject().GetComponent<UiImage>()->SetEnabled(false);
    viewport.GetGameObject().AddComponent<RectMask>();
    UiText& t = f.MakeText(viewport, LongRussian, {300, 400});
    t.SetFontSize(40);
    const Rect d = f.Drawn();
    // The 60-tall viewport is centred on 960, so it spans 930 to 990, while the text's own box is
    // 400 tall and would reach far outside it.
    EXPECT_GE(d.y, 930 - 0.01f);
    EXPECT_LE(d.y + d.height, 990 + 0.01f);
    f.ui.SetFonts(nullptr);
    f.ui.BuildMeshes();
    EXPECT_EQ(f.ui.Meshes()[0].mesh.Vertices().size(), 0u);
}

TEST(UiText, ShadowDrawsTheGlyphsTwice)
{
    TextFixture f;
    UiText& t = f.MakeText(*f.canvasRect, "Win", {400, 100});
    f.ui.BuildMeshes();
    const std::size_t plain = f.ui.Meshes()[0].mesh.Vertices().size();
    t.SetShadow(Color(0, 0, 0, 0.5f), {0, -4});
    f.ui.BuildMeshes();
    // The shadow is a second copy of every glyph, so the vertex count doubles exactly.
    EXPECT_EQ(f.ui.Meshes()[0].mesh.Vertices().size(), 2 * plain);
}

TEST(UiText, PreferredSizeMeasuresAtTheFontSize)
{
    TextFixture f;
    UiText& t = f.MakeText(*f.canvasRect, LongRussian, {100, 100});
    t.SetFontSize(36);
    // With no width given the text is measured as one line. The result is over 400 although the
    // rectangle is 100 wide, so the text's own box does not limit it.
    const Vector2 oneLine = t.PreferredSize(f.fonts, f.measurer);
    const Vector2 wrapped = t.PreferredSize(f.fonts, f.measurer, 400);
    EXPECT_GT(oneLine.x, 400);
    EXPECT_LE(wrapped.x, 400);
    EXPECT_GT(wrapped.y, oneLine.y * 2);
}
