/*
 * Tests text from bytes to pixels. The first part decodes UTF-8, then measures, wraps, aligns and
 * fits strings with a TextPainter and a TextLayout, needing no rendered frame. The last part puts
 * labels in a scene, renders offscreen and reads back how much is inked. English and Russian
 * strings are mixed, because Cyrillic letters take two bytes each and a mix-up of bytes and
 * characters would show there.
 */
#include "RenderFixture.h"

#include "platform/render/TextLayout.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// The order of the members matters: fonts is built on textures and body refers to a font held by
// fonts, and members are initialised in the order they are declared.
struct TextFixture : ::testing::Test
{
    TextureStore textures;
    FontLibrary fonts{textures};
    TextPainter painter;
    Font& body = fonts.Get(FontFace::Regular, 36);
};
} // namespace

TEST(Utf8, DecodesAndNeverStallsOnBadBytes)
{
    struct Case
    {
        std::string text;
        std::u32string expected;
    };
    // The literal with 0xFF is split in two because a hex escape would otherwise swallow the b
    // that follows as another digit. Each malformed sequence is expected to give a single
    // replacement character, even when it is two or three bytes long.
    const Case cases[] = {
        {"Gold", U"Gold"},
        {"\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0", U"\u0418\u0433\u0440\u0430"}, // Игра
        {"\xE2\x82\xAC", U"\u20AC"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xD0", U"\uFFFD"},         // cut short
        {"\xC0\xAF", U"\uFFFD"},     // overlong: not a character
        {"\xED\xA0\x80", U"\uFFFD"}, // surrogate
    };
    for (const Case& c : cases)
    {
        std::u32string decoded;
        // The loop has no step of its own: Next moves i past what it read. If it left i unchanged
        // on a bad byte, this would never end.
        for (std::size_t i = 0; i < c.text.size();)
            decoded += Utf8::Next(c.text, i);
        EXPECT_EQ(decoded, c.expected) << c.text;
    }
}

TEST_F(TextFixture, MeasuresEnglishAndRussianByLength)
{
    ASSERT_TRUE(body.Valid());
    struct Case
    {
        const char* shorter;
        const char* longer;
    };
    const Case cases[] = {
        {"Play", "Play again"}, {"Играть", "Играть снова"}, {"Золото: 120", "Золото: 120 000"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.longer);
        const Vector2 a = painter.Measure(body, c.shorter), b = painter.Measure(body, c.longer);
        EXPECT_GT(a.x, 0.0f);
        EXPECT_GT(b.x, a.x);
        // Measured without a wrap width, so the text is one line high.
        EXPECT_FLOAT_EQ(a.y, body.LineHeight());
    }
    // Bold is wider than regular at the same size.
    EXPECT_GT(painter.Measure(fonts.Get(FontFace::Bold, 36), "Улучшить").x,
              painter.Measure(body, "Улучшить").x);
}

TEST_F(TextFixture, WrapsAtSpacesAndInsideLongWords)
{
    const std::string text = "Зомби идут с краёв экрана, а золото падает с самых маленьких";
    const float width = 300.0f;
    TextLayout layout;
    layout.Build(body, text, width);
    ASSERT_GT(layout.Lines().size(), 2u);
    std::string joined;
    for (const TextLine& line : layout.Lines())
    {
        // The limit holds for the width of the line as reported by the layout; begin and end are
        // byte offsets into text.
        EXPECT_LE(line.width, width);
        EXPECT_NE(text[line.begin], ' '); // wrapped lines never start with the space they broke at
        // Puts back one space per break. The comparison below then holds only if each break
        // dropped exactly one space and the lines meet without gap or overlap.
        if (!joined.empty()) joined += ' ';
        joined.append(text, line.begin, line.end - line.begin);
    }
    EXPECT_EQ(joined, text); // nothing lost, nothing doubled
    EXPECT_NEAR(layout.Size().y, body.LineHeight() * layout.Lines().size(), 0.01f);

    // With no space to break at, the word itself has to be split to stay within 120.
    layout.Build(body, "Сверхдлинноесловобезпробелов", 120.0f);
    EXPECT_GT(layout.Lines().size(), 1u);
    for (const TextLine& line : layout.Lines())
        EXPECT_LE(line.width, 120.0f);

    // A wrap width of 0 means no wrapping, so just the newlines count, and the empty line between
    // two of them is a line too.
    EXPECT_EQ(painter.LineCount(body, "one\ntwo\n\nfour", 0), 4u);
    EXPECT_EQ(painter.Measure(body, "").x, 0.0f);
}

TEST_F(TextFixture, AlignsInsideTheBox)
{
    DrawList list;
    // The list only collects vertices here; nothing is rendered, so an empty camera view will do.
    list.BeginFrame(CameraView{}, 1.0f);
    const Rect box{100, 50, 600, 200};
    struct Case
    {
        TextAlign align;
        TextVerticalAlign vertical;
        float left; // expected left of the drawn text, given its width w
        float top;  // expected top, given its height h
    };
    const Vector2 size = painter.Measure(body, "Level 12");
    // The expected values come from the box edges: right is 100 + 600 = 700 and bottom is 50 + 200
    // = 250.
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, 100, 50},
        {TextAlign::Center, TextVerticalAlign::Middle, 100 + (600 - size.x) / 2, 50 + (200 - size.y) / 2},
        {TextAlign::Right, TextVerticalAlign::Bottom, 700 - size.x, 250 - size.y},
    };
    for (const Case& c : cases)
    {
        TextStyle style;
        style.align = c.align;
        style.verticalAlign = c.vertical;
        const Rect drawn = painter.Draw(list, DrawState::Screen(), body, "Level 12", box, style);
        EXPECT_NEAR(drawn.x, c.left, 0.5f);
        EXPECT_NEAR(drawn.y, c.top, 0.5f);
        EXPECT_NEAR(drawn.width, size.x, 0.5f);
    }
    // The eight characters include a space, which adds no quad: 3 * 7 * 4 = 84.
    EXPECT_EQ(list.VertexCount(), 3u * 7u * 4u); // seven glyphs with pixels per draw, a quad each
}

TEST_F(TextFixture, BestFitShrinksLongTextsToTheBox)
{
    const Vector2 box{400, 80};
    const int english = painter.BestFitSize(fonts, FontFace::Bold, "Upgrade", box, 14, 56, false);
    const int russian = painter.BestFitSize(fonts, FontFace::Bold, "Улучшить пушку", box, 14, 56, false);
    // 56 is the upper limit of the search, so the short word is not shrunk at all.
    EXPECT_EQ(english, 56);
    EXPECT_LT(russian, english);
    EXPECT_LE(painter.Measure(fonts.Get(FontFace::Bold, russian), "Улучшить пушку").x, box.x);
    // One size larger must overflow, which proves that the result is the largest fitting size and
    // not just a fitting one.
    EXPECT_GT(painter.Measure(fonts.Get(FontFace::Bold, russian + 1), "Улучшить пушку").x, box.x);
}

TEST_F(TextFixture, LayoutIsKeptUntilWhatItDependsOnChanges)
{
    Font& bold = fonts.Get(FontFace::Bold, 36);
    TextLayout layout;
    // Update returns true when it had to lay the text out again and false when the kept result
    // still applies.
    EXPECT_TRUE(layout.Update(body, "Gold 120 450", 0.0f));
    EXPECT_FALSE(layout.Update(body, std::string("Gold 120 450"), 0.0f)) << "equal text in another buffer";
    struct Change
    {
        const char* what;
        Font* font;
        const char* text;
        float wrap;
        float spacing;
    };
    // Each row differs from the one before it in a single input, so the rows depend on their
    // order: a true result can come only from the input named.
    const Change changes[] = {{"text", &body, "Gold 120 451", 0.0f, 1.0f},
                              {"font", &bold, "Gold 120 451", 0.0f, 1.0f},
                              {"wrap width", &bold, "Gold 120 451", 90.0f, 1.0f},
                              {"spacing", &bold, "Gold 120 451", 90.0f, 1.5f}};
    for (const Change& c : changes)
    {
        EXPECT_TRUE(layout.Update(*c.font, c.text, c.wrap, c.spacing)) << c.what;
        // The repeated call shows that the new inputs were remembered.
        EXPECT_FALSE(layout.Update(*c.font, c.text, c.wrap, c.spacing)) << c.what;
    }
    EXPECT_EQ(layout.Text(), "Gold 120 451");
    EXPECT_GT(layout.Lines().size(), 1u) << "wrapped to 90 px";
    // Laying out its own text again (a view into itself) must not read freed memory.
    layout.Build(body, layout.Text());
    EXPECT_EQ(layout.Text(), "Gold 120 451");
}

// Changes one property of a living label at a time and compares the inked area, so a layout kept
// too long shows up as an unchanged size.
TEST(TextRendering, WorldLabelFollowsItsTextAndSize)
{
    RenderFixture f(SdlRenderBackend::Offscreen(180, 320));
    const Color sky = Color::Hex(0x141A2E);
    TextRenderer& label = f.Make("label").AddComponent<TextRenderer>();
    label.text = "+25";
    label.fontSize = 2.0f; // 20 px
    // Width and height in pixels of what the label inks.
    auto inked = [&]
    {
        f.Frame();
        Image pixels;
        EXPECT_TRUE(f.render->Backend().ReadPixels(pixels));
        // The start values are reversed extremes, so the first inked pixel sets all four bounds.
        int x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 180; ++x)
                if (ColorDistance(pixels.Get(x, y), sky) > 60)
                {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        return Vector2{static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
    };
    const Vector2 first = inked();
    EXPECT_EQ(inked(), first) << "an unchanged label draws the same";
    label.text = "+25 000";
    const Vector2 longer = inked();
    // Less than double, to leave room for glyph spacing and rounding.
    EXPECT_GT(longer.x, first.x * 1.8f) << "new text";
    label.fontSize = 4.0f;
    const Vector2 bigger = inked();
    EXPECT_GT(bigger.x, longer.x * 1.8f) << "new size";
    label.maxWidth = 9.0f; // 90 px: the two words take a line each
    const Vector2 wrapped = inked();
    EXPECT_LE(wrapped.x, 90.0f);
    EXPECT_GT(wrapped.y, bigger.y * 1.8f) << "new width";
}

TEST(TextRendering, AShrinkingLabelKeepsItsFontUntilItsScaleHolds)
{
    RenderFixture f(SdlRenderBackend::Offscreen(180, 320));
    TextRenderer& label = f.Make("label").AddComponent<TextRenderer>();
    label.text = "+25";
    label.fontSize = 4.0f; // 40 px
    f.Frame();
    // Taken after the first frame, so the font for 40 pixels is already counted.
    const std::size_t fonts = f.render->Fonts().OpenCount();
    const std::size_t vertices = f.render->Draws().VertexCount();
    // The scale differs in every frame, so the wanted size keeps moving: 36, 28, 18, then 8
    // pixels. Opening a font for each would cost work and atlas space for sizes shown once.
    for (const float scale : {0.9f, 0.7f, 0.45f, 0.2f})
    {
        label.GetTransform().SetLocalScale({scale, scale, 1.0f});
        f.Frame();
        EXPECT_EQ(f.render->Draws().VertexCount(), vertices) << scale; // still drawn, every glyph
    }
    EXPECT_EQ(f.render->Fonts().OpenCount(), fonts);
    // Second frame in a row at scale 0.2, so now one more font is opened.
    f.Frame(); // the scale held: its own size now
    EXPECT_EQ(f.render->Fonts().OpenCount(), fonts + 1);
}

TEST(TextRendering, CyrillicGlyphsReachThePixels)
{
    RenderFixture f(SdlRenderBackend::Offscreen(180, 320));
    const Color sky = Color::Hex(0x141A2E);
    struct Shown
    {
        RenderFixture* f;
        void Draw(RenderSystem& rs)
        {
            TextStyle style;
            style.align = TextAlign::Center;
            Font& font = rs.Fonts().Get(FontFace::Bold, 28);
            rs.Text().Draw(rs.Draws(), DrawState::Screen(), font, "Привет", Rect{0, 20, 180, 40}, style);
        }
    } shown{&f};
    // shown is passed by address and must outlive the frame below.
    f.render->OnSubmit().Add<&Shown::Draw>(&shown);
    TextRenderer& label = f.Make("label", {0, -5}).AddComponent<TextRenderer>();
    label.text = "Жизни";
    label.fontSize = 2.0f; // 20 px on this screen
    f.Frame();
    Image pixels;
    ASSERT_TRUE(f.render->Backend().ReadPixels(pixels));
    // Counts inked pixels in a rectangle whose right and bottom bounds are excluded.
    auto inked = [&](int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += ColorDistance(pixels.Get(x, y), sky) > 60;
        return n;
    };
    EXPECT_GT(inked(0, 20, 180, 60), 150);          // the screen-space title
    EXPECT_GT(inked(40, 200, 140, 220), 80);        // the world label around (0, -5): y = 210 px
    // Guards against stray glyphs: the strip lies between the title, whose box ends at 60, and the
    // label around 210.
    EXPECT_EQ(inked(0, 100, 180, 180), 0);          // and nothing between them
    EXPECT_EQ(f.render->LastStats().drawCalls, 2u); // two font sizes: one atlas page each
}
