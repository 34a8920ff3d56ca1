// The shared UI behaviours: a panel sliding beyond a screen edge and back, a shake that does not stack,
// and a grid whose cells fill its width.
#include "game/presentation/FlexibleGridLayout.h"
#include "game/presentation/HideBeyondScreen.h"
#include "game/presentation/ShakeTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/GridLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

struct UiTweensTest : ::testing::Test
{
    // A scene without a tween manager completes animation steps at once, so it has to be set
    // before a test adds a behaviour whose motion is to be measured.
    UiTweensTest() { ui.scene.SetSystem<Platform::TweenManager>(&tweens); }

    // Steps at 60 frames a second, so 0.5 seconds is about 30 steps. The tweens are updated after
    // the UI frame and read the same clock.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f)
        {
            ui.Frame();
            tweens.Update(ui.time);
        }
    }
    // The panel's edges in screen pixels (y down).
    float Left(Platform::RectTransform& rect) { return rect.ScreenCorners()[0].x; }
    float Right(Platform::RectTransform& rect) { return rect.ScreenCorners()[2].x; }

    // Outlives the scene, whose widgets stop their tweens when they go.
    Platform::TweenManager tweens;
    // A 540-pixel-wide screen: the canvas is scaled by a half, so the check covers the conversion.
    Platform::Testing::UiFixture ui{{540, 960}};
};

TEST_F(UiTweensTest, APanelHidesBeyondTheLeftEdgeByItsOffsetAndComesBack)
{
    Platform::RectTransform& panel = ui.Box(*ui.canvasRect, "Panel", {100, 200}, {400, 300});
    HideBeyondScreen& slide = panel.GetGameObject().AddComponent<HideBeyondScreen>();
    slide.SetSettings(
        {.direction = Direction::LEFT, .offset = 20, .showDuration = 0.3f, .hideDuration = 0.3f});
    ui.Frame();
    slide.ChangeDirection(Direction::LEFT);
    // The resting place is measured before the hide and after a frame has run, so the return can
    // be compared with it.
    const float shownLeft = Left(panel);
    const float y = panel.ScreenCorners()[0].y;
    bool hidden = false;
    slide.HideIndependent([&] { hidden = true; });
    Run(0.5f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(slide.IsShow());
    // An offset of 20 canvas units is 10 screen pixels at half scale, so the right edge should
    // rest at x = -10.
    EXPECT_NEAR(Right(panel), -20 * 0.5f, 0.5f) << "the right edge rests 20 units beyond the left edge";
    EXPECT_NEAR(panel.ScreenCorners()[0].y, y, 0.5f) << "only x moves";

    bool shown = false;
    slide.ShowIndependent([&] { shown = true; });
    Run(0.5f);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(slide.IsShow());
    EXPECT_NEAR(Left(panel), shownLeft, 0.5f);
}

TEST_F(UiTweensTest, AForcedHideIsOffScreenInTheSameFrameAndCallsBackAtOnce)
{
    const struct
    {
        Direction direction;
        bool deactivate;
    } cases[] = {{Direction::RIGHT, true}, {Direction::TOP, false}, {Direction::BOTTOM, true}};
    for (const auto& c : cases)
    {
        Platform::RectTransform& panel = ui.Box(*ui.canvasRect, "Panel", {0, 0}, {300, 300});
        HideBeyondScreen& slide = panel.GetGameObject().AddComponent<HideBeyondScreen>();
        // No durations are given and no Run follows the hide: it has to move the panel without any
        // help from the tweens.
        slide.SetSettings({.direction = c.direction, .offset = 10});
        ui.Frame();
        slide.ChangeDirection(c.direction);
        int calls = 0;
        slide.SetHideForce([&] { ++calls; }, c.deactivate);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(panel.GetGameObject().ActiveSelf(), !c.deactivate);
        const auto corners = panel.ScreenCorners();
        // Corner 0 is the lower left, 1 the upper left and 2 the upper right, with y growing
        // downwards. Each condition asks whether the whole panel is past one edge; for the bottom,
        // its upper edge must be at 960 or more.
        const bool off = corners[0].x >= 540 || corners[2].x <= 0 || corners[1].y >= 960 || corners[0].y <= 0;
        EXPECT_TRUE(off) << static_cast<int>(c.direction);
    }
}

TEST_F(UiTweensTest, ASecondShakeDuringAShakeIsIgnored)
{
    Platform::RectTransform& button = ui.Box(*ui.canvasRect, "Button", {0, 0}, {200, 100});
    ShakeTween& shake = button.GetGameObject().AddComponent<ShakeTween>();
    shake.SetStages({{{0, 0, 10}, 0.1f}, {{0, 0, -10}, 0.1f}, {{0, 0, 0}, 0.1f}});
    shake.Shake();
    EXPECT_TRUE(shake.IsShaking());
    // The stages last 0.3 seconds together. At 0.15 the second call falls in the middle stage; by
    // 0.35 the first shake is over, whereas a restart at 0.15 would run until 0.45.
    Run(0.15f);
    shake.Shake();
    EXPECT_EQ(tweens.ActiveCount(), 1u) << "no second sequence";
    Run(0.2f);
    EXPECT_FALSE(shake.IsShaking()) << "the first shake ends on its own time, not restarted";
    shake.Shake();
    EXPECT_TRUE(shake.IsShaking()) << "a new shake once the last is over";
}

TEST_F(UiTweensTest, GridCellsFillTheWidth)
{
    const struct
    {
        int columns;
        float width, spacing;
        bool square;
        // The cell width is what the gaps leave, shared among the columns: (330 - 2 * 15) / 3 =
        // 100. One column has no gap, so its spacing of 40 does not count. Four columns with gaps
        // of 50 need 150 out of a width of 100, and the negative result is held at 0.
        float cell;
    } cases[] = {
        {3, 330, 15, true, 100}, {3, 330, 15, false, 100}, {1, 200, 40, true, 200}, {4, 100, 50, true, 0}};
    for (const auto& c : cases)
    {
        Platform::RectTransform& rect = ui.Box(*ui.canvasRect, "Grid", {0, 0}, {c.width, 500});
        auto& grid = rect.GetGameObject().AddComponent<Platform::GridLayoutGroup>();
        grid.SetConstraint(Platform::GridConstraint::FixedColumnCount, c.columns);
        grid.SetSpacing({c.spacing, 7});
        // The starting width of 10 matches no expected value, so an unchanged cell is noticed, and
        // the height of 33 must survive when it is not copied from the width.
        grid.SetCellSize({10, 33});
        auto& fit = rect.GetGameObject().AddComponent<FlexibleGridLayout>();
        fit.SetHeightCopyWidth(c.square);
        fit.Fit();
        EXPECT_FLOAT_EQ(grid.CellSize().x, c.cell) << c.columns << " " << c.width;
        EXPECT_FLOAT_EQ(grid.CellSize().y, c.square ? c.cell : 33.0f);
    }
}

} // namespace
} // namespace Veltmoor
