// A sample screen built only from the factory's widgets, drawn by the software renderer at 540 × 960 (the
// size the readability rules are checked at). Written as ui_sample.png to VELTMOOR_UI_SAMPLE (a
// directory) when set, else to the test temp directory, so a person can look at it.
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "tests/platform/ui/SampleStage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace Veltmoor::Platform;

namespace
{
// Used for both anchors and the pivot, this pins a rectangle's middle to its parent's middle, so
// the offset given to Place is measured from centre to centre.
constexpr Vector2 Centre{0.5f, 0.5f};

// The base constructor runs first, so whether a scene exists is already settled when this one
// asks. With no software renderer nothing is built, and a test must check render before it uses
// the fields or calls Frame.
struct SampleScreen : Testing::SampleStage
{
    // These refer to widgets that Build creates in the scene, kept so that the tests can ask for
    // their rectangles. They stay empty when Build did not run.
    UiFactory::BarParts bar{};
    UiFactory::ButtonParts primary{}, secondary{};
    UiFactory::ListParts list{};
    UiText* title = nullptr;
    UiText* russian = nullptr;

    SampleScreen()
    {
        if (scene) Build();
    }

    void Build()
    {
        UiFactory f(*scene);
        const UiStyle& s = f.Style();
        Backdrop(f);

        RectTransform& root = f.OverlayCanvas("Screen").GetRectTransform();
        UiImage& panel = f.Panel(root, "Panel");
        RectTransform& p = panel.GetRectTransform();
        // Sizes are in reference units, which are two to a pixel on this screen: 940 × 1640 units
        // cover 470 × 820 pixels.
        p.Place(Centre, Centre, Centre, {0, 0}, {940, 1640});

        title = &f.Label(p, "Title", "Upgrades", TextRole::Title);
        // With anchors and pivot at the top centre, a negative y is the distance from the panel's
        // top to the widget's top. The title spans 48 to 168 units down and the body starts at
        // 180. The blocks below follow the same scheme, so making one taller means moving those
        // under it.
        title->GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -48}, {840, 120});

        UiText& body =
            f.Label(p, "Body", "Spend gold to make the turret hit harder and fire faster.", TextRole::Body);
        body.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -180}, {820, 110});
        russian = &f.Label(p, "BodyRu", "Тратьте золото, чтобы турель била сильнее и стреляла быстрее.",
                           TextRole::Body);
        russian->GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -300}, {820, 110});

        UiText& barLabel = f.Label(p, "BarLabel", "Level progress  65%", TextRole::Small);
        barLabel.SetAlignment(Alignment::MiddleLeft);
        barLabel.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -440}, {780, 48});
        bar = f.ProgressBar(p, "Progress", 0.65f, s.gold);
        bar.rect->Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -500}, {780, 60});

        const char* names[] = {"Sound", "Vibration"};
        for (int i = 0; i < 2; ++i)
        {
            RectTransform& row = f.Element(p, std::string(names[i]) + "Row");
            // Rows are 100 apart and 80 tall, so they span 600 to 680 and 700 to 780, which ends
            // before the list at 820.
            row.Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -600.0f - i * 100.0f}, {780, 80});
            UiText& label = f.Label(row, "Label", names[i], TextRole::Body);
            label.SetAlignment(Alignment::MiddleLeft);
            // A zero size with spread anchors means exactly the anchored area: the left 70% of the
            // row, 546 of 780 units. The switch takes the last 132, from 648 on, so the two do not
            // meet.
            label.GetRectTransform().Place({0, 0}, {0.7f, 1}, {0, 0.5f}, {0, 0}, {0, 0});
            auto sw = f.Switch(row, "Switch", i == 0);
            sw.rect->Place({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {132, 72});
        }

        list = f.ScrollList(p, "List");
        list.rect->Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -820}, {780, 500});
        const char* rows[] = {"Firepower",       "Bullets per second", "Gold drop",
                              "Offline revenue", "Огневая мощь",       "Скорострельность"};
        for (int i = 0; i < 6; ++i)
        {
            // Six rows of 120 make at least 720 units in a list 500 tall, so some of them are
            // hidden and there is a distance to scroll.
            UiImage& r = f.ListRow(list, "Row" + std::to_string(i), 120);
            UiText& name = f.Label(r.GetRectTransform(), "Name", rows[i], TextRole::Body);
            name.SetAlignment(Alignment::MiddleLeft);
            name.SetWrap(false);
            // The offset of 28 moves the left edge in and the size of -28 takes the same amount
            // off the width, so the right edge stays at 62% of the row. The level label mirrors
            // this from the right, and the two meet there without overlapping.
            name.GetRectTransform().Place({0, 0}, {0.62f, 1}, {0, 0.5f}, {28, 0}, {-28, 0});
            UiText& level =
                f.Label(r.GetRectTransform(), "Level", "Lv " + std::to_string(3 + i * 4), TextRole::Small);
            level.SetAlignment(Alignment::MiddleRight);
            level.GetRectTransform().Place({0.62f, 0}, {1, 1}, {1, 0.5f}, {-28, 0}, {-28, 0});
        }

        primary = f.Button(p, "Upgrade", "Upgrade  1.25K", ButtonKind::Primary);
        // Anchored to the bottom corners, the buttons span 60 to 460 and 480 to 880 of the panel's
        // 940 units, leaving 20 between them.
        primary.rect->Place({0, 0}, {0, 0}, {0, 0}, {60, 64}, {400, 130});
        secondary = f.Button(p, "Watch", "Смотреть рекламу", ButtonKind::Secondary);
        secondary.rect->Place({1, 0}, {1, 0}, {1, 0}, {-60, 64}, {400, 130});
    }

    // Takes screen pixels with y growing downwards, as ScreenCorners gives them, and drops the
    // fraction. The corners run bottom left, top left, top right, bottom right, which is why the
    // tests add to the y of corner 1 and subtract from that of corner 0 to move inside.
    Color Pixel(const Image& shot, Vector2 at) const
    {
        return shot.Get(static_cast<int>(at.x), static_cast<int>(at.y));
    }
};

// Each of red, green and blue must differ by less than the tolerance; alpha is not compared. At
// 0.08, 0.50 and 0.57 match but 0.50 and 0.60 do not.
bool Near(Color a, Color b, float tolerance = 0.08f)
{
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
           std::fabs(a.b - b.b) < tolerance;
}
} // namespace

TEST(SampleScreen, DrawsThePanelAsTheArtDirectionAsks)
{
    SampleScreen screen;
    if (!screen.render) GTEST_SKIP() << "no software renderer";
    screen.Frame(); // lays the list out, so it has something to scroll
    // Position 1 is the top, so 0.7 leaves 30% of the hidden height above the viewport. That puts
    // a row across the upper edge, where the last check looks.
    screen.list.scroll->SetVerticalNormalizedPosition(0.7f);
    for (int i = 0; i < 2; ++i)
        screen.Frame();

    Image shot;
    // Asserted rather than expected, since every later check reads this image. A failed save below
    // does not stop the colour checks.
    ASSERT_TRUE(screen.render->Backend().ReadPixels(shot));
    const char* dir = std::getenv("VELTMOOR_UI_SAMPLE");
    const std::filesystem::path out =
        std::filesystem::path(dir ? dir : ::testing::TempDir()) / "ui_sample.png";
    EXPECT_TRUE(shot.SavePng(out.string()));

    const UiStyle style;
    // The bar is filled to 65% from the left: gold before that point, the dark track after it.
    const auto barCorners = screen.bar.fill->GetRectTransform().ScreenCorners();
    // Halfway between the bottom and top edges. On a bar 390 pixels wide the fill ends near 253,
    // and the samples at 40% and 85% fall near 156 and 331, well clear of that boundary.
    const float y = (barCorners[0].y + barCorners[1].y) * 0.5f;
    const float x0 = barCorners[0].x, x1 = barCorners[3].x;
    const Color filled = screen.Pixel(shot, {x0 + (x1 - x0) * 0.4f, y});
    const Color empty = screen.Pixel(shot, {x0 + (x1 - x0) * 0.85f, y});
    EXPECT_GT(filled.r, 0.8f);
    EXPECT_GT(filled.g, 0.6f);
    EXPECT_LT(filled.b, 0.35f);
    EXPECT_TRUE(Near(empty, style.well, 0.06f)) << empty.r << " " << empty.g << " " << empty.b;

    // Buttons show their palette colour at the face, away from the label.
    const auto face = screen.primary.rect->ScreenCorners();
    EXPECT_TRUE(Near(screen.Pixel(shot, {face[1].x + 20, face[1].y + 14}), style.primary, 0.1f));
    const auto blue = screen.secondary.rect->ScreenCorners();
    EXPECT_TRUE(Near(screen.Pixel(shot, {blue[1].x + 20, blue[1].y + 14}), style.secondary, 0.1f));

    // The Russian body text, longer than the English, was fitted into its box at a smaller size.
    EXPECT_LE(screen.russian->AppliedFontSize(), style.bodySize);
    EXPECT_GE(screen.russian->AppliedFontSize(), style.bodySize * style.minFitShare);
    // Nothing on the screen is under 14 px at this size: the smallest labels are 28 units = 14 px.
    EXPECT_GE(style.smallSize * 0.5f, 14.0f);

    // Rows scrolled above the list's viewport are clipped: just above it the panel colour shows.
    const auto view = screen.list.rect->ScreenCorners();
    // Three pixels above the middle of the top edge. The narrow tolerance rejects only a near
    // exact match with the well colour, so a panel of a similar dark shade still passes.
    const Color above = screen.Pixel(shot, {(view[1].x + view[2].x) * 0.5f, view[1].y - 3});
    EXPECT_FALSE(Near(above, style.well, 0.02f));
}

TEST(SampleScreen, ADisabledButtonIsGreyDownToItsBottomAndEdge)
{
    SampleScreen screen;
    if (!screen.render) GTEST_SKIP() << "no software renderer";
    // Set before the first frame, so both frames draw the button in its disabled state.
    screen.primary.button->SetInteractable(false);
    for (int i = 0; i < 2; ++i)
        screen.Frame();

    Image shot;
    ASSERT_TRUE(screen.render->Backend().ReadPixels(shot));
    const UiStyle style;
    const auto face = screen.primary.rect->ScreenCorners();
    const Color top = screen.Pixel(shot, {face[1].x + 20, face[1].y + 14});
    const Color bottom = screen.Pixel(shot, {face[0].x + 20, face[0].y - 14});
    // Two pixels above the bottom edge falls on the border, while the samples 14 pixels in fall on
    // the face. Going 40 across keeps it away from the corner.
    const Color edge = screen.Pixel(shot, {face[0].x + 40, face[0].y - 2});
    EXPECT_TRUE(Near(top, style.disabled, 0.1f)) << top.r << " " << top.g << " " << top.b;
    EXPECT_TRUE(Near(bottom, style.disabled, 0.1f)) << bottom.r << " " << bottom.g << " " << bottom.b;
    // Rules out just one colour, the border shade derived from the primary colour; it does not pin
    // down what the disabled border looks like.
    EXPECT_FALSE(Near(edge, style.primary.Shade(style.borderShade), 0.1f)) << "the green border is gone";
}
