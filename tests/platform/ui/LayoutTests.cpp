/*
 * Each test builds boxes under a layout group, runs UpdateLayout and checks where the children
 * land and how large they and their parents become. FromTopLeft converts a child's pivot-based,
 * y-up placement into a y-down rectangle inside its parent, and ExpectRect compares that with
 * numbers worked out by hand. Positions and sizes settle in UpdateLayout, so it runs after the
 * tree is built and again after a change. Several tests run a second pass to check that results
 * stay stable, follow new children or leave a moved child alone.
 */
#include "UiFixture.h"

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// Top-left corner of a child relative to its parent's top-left corner, y down, and its size.
Rect FromTopLeft(RectTransform& parent, RectTransform& child)
{
    // Both rectangles are relative to their own pivots, and the local position joins them. With
    // centre pivots, a 400 × 600 parent has its left edge at -200 and its top at 300; a 100 × 50
    // child at (-5, 245) gives x = -5 - 50 + 200 = 145 and y = 300 - 270 = 30. Scale and rotation
    // are not taken into account.
    const Rect p = parent.GetRect();
    const Rect c = child.GetRect();
    const Vector3 pos = child.GetTransform().LocalPosition();
    return {pos.x + c.x - p.x, (p.y + p.height) - (pos.y + c.y + c.height), c.width, c.height};
}

void ExpectRect(Rect actual, Rect expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}
} // namespace

TEST(VerticalLayout, StacksChildrenFromTheTopWithPaddingAndSpacing)
{
    UiFixture f;
    RectTransform& list = f.Box(*f.canvasRect, "List", {0, 0}, {400, 600});
    auto& group = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: 10 + 20 leave 370 of the 400 width, and the first
    // child starts 30 down.
    group.SetPadding({10, 20, 30, 0});
    group.SetSpacing(5);
    group.SetChildAlignment(Alignment::UpperCenter);
    RectTransform& a = f.Box(list, "A", {0, 0}, {100, 50});
    RectTransform& b = f.Box(list, "B", {0, 0}, {200, 80});
    RectTransform& hidden = f.Box(list, "Hidden", {0, 0}, {200, 80});
    // An inactive child takes neither room nor spacing: B ends at 165 and C follows at 170, not at
    // 255.
    hidden.GetGameObject().SetActive(false);
    RectTransform& c = f.Box(list, "C", {0, 0}, {50, 10});
    c.GetGameObject().SetActive(true);
    c.SetPivot({0, 0}); // pivots do not change where a laid-out child goes
    f.ui.UpdateLayout();
    // Inner width 370 from x 10; children centred in it.
    ExpectRect(FromTopLeft(list, a), {10 + 135, 30, 100, 50});
    ExpectRect(FromTopLeft(list, b), {10 + 85, 85, 200, 80});
    ExpectRect(FromTopLeft(list, c), {10 + 160, 170, 50, 10});
    // The width is the widest active child plus the side padding, 200 + 30, and does not depend on
    // the list's own 400.
    EXPECT_EQ(group.PreferredSize(), (Vector2{230, 30 + 50 + 5 + 80 + 5 + 10}));
    (void)hidden;
}

TEST(VerticalLayout, ControlledChildrenShareTheRoomAndFillTheWidth)
{
    UiFixture f;
    RectTransform& list = f.Box(*f.canvasRect, "List", {0, 0}, {300, 400});
    auto& group = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildControl(true, true);
    group.SetChildForceExpand(true, true);
    // A has no LayoutElement, and its own height of 10 does not count once the group controls it,
    // so its whole height comes from the spare room.
    RectTransform& a = f.Box(list, "A", {0, 0}, {10, 10});
    RectTransform& b = f.Box(list, "B", {0, 0}, {10, 10});
    b.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(100);
    f.ui.UpdateLayout();
    // 400 - 10 spacing - 100 preferred = 290 spread equally: A gets 145, B 100 + 145.
    ExpectRect(FromTopLeft(list, a), {0, 0, 300, 145});
    ExpectRect(FromTopLeft(list, b), {0, 155, 300, 245});
    // If A's new 145 counted as its preferred height, the spare room would shrink to 145 and A
    // would grow to 145 + 72.5 = 217.5.
    f.ui.UpdateLayout();
    // A second pass must not feed sizes back into itself.
    ExpectRect(FromTopLeft(list, a), {0, 0, 300, 145});
}

TEST(HorizontalLayout, RunsLeftToRightAlignedOnTheCrossAxis)
{
    UiFixture f;
    RectTransform& row = f.Box(*f.canvasRect, "Row", {0, 0}, {500, 100});
    auto& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(20);
    group.SetChildAlignment(Alignment::LowerRight);
    RectTransform& a = f.Box(row, "A", {0, 0}, {100, 40});
    RectTransform& b = f.Box(row, "B", {0, 0}, {60, 100});
    f.ui.UpdateLayout();
    // The children and the gap take 100 + 20 + 60 = 180, pushed to the right edge, so A starts at
    // 320. Lower alignment puts A's top at 100 - 40 = 60, while B fills the height and stays at 0.
    ExpectRect(FromTopLeft(row, a), {500 - 180, 60, 100, 40});
    ExpectRect(FromTopLeft(row, b), {440, 0, 60, 100});
}

TEST(LayoutElement, IgnoredChildKeepsItsPlaceAndTakesNoRoom)
{
    UiFixture f;
    RectTransform& list = f.Box(*f.canvasRect, "List", {0, 0}, {300, 400});
    list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform& badge = f.Box(list, "Badge", {120, 170}, {30, 30});
    // The badge comes before A among the siblings, so if it were counted A would start 30 down
    // instead of at the top.
    badge.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    RectTransform& a = f.Box(list, "A", {0, 0}, {100, 50});
    f.ui.UpdateLayout();
    EXPECT_EQ(badge.AnchoredPosition(), (Vector2{120, 170}));
    ExpectRect(FromTopLeft(list, a), {0, 0, 100, 50});
}

TEST(Layout, FitContentGrowsTheListWithItsRows)
{
    UiFixture f;
    RectTransform& content = RectTransform::Create(*f.canvasRect, "Content");
    // The anchors stretch the content across the canvas and hang it from the top edge. Its height
    // starts at zero and has to come from the rows.
    content.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& group = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding(Padding::All(10));
    group.SetSpacing(10);
    group.SetFitContent(false, true);
    for (int i = 0; i < 4; ++i)
        f.Box(content, "Row" + std::to_string(i), {0, 0}, {100, 100});
    f.ui.UpdateLayout();
    EXPECT_FLOAT_EQ(content.Size().y, 10 + 4 * 100 + 3 * 10 + 10);
    // Adding a child must be enough to make the next pass lay the group out again; nothing here
    // asks for it explicitly.
    f.Box(content, "Row4", {0, 0}, {100, 100});
    f.ui.UpdateLayout();
    EXPECT_FLOAT_EQ(content.Size().y, 10 + 5 * 100 + 4 * 10 + 10);
}

TEST(Layout, NestedFitContentGroupsReportTheirSizeUpwards)
{
    UiFixture f;
    RectTransform& outer = f.Box(*f.canvasRect, "Outer", {0, 0}, {400, 10});
    auto& outerGroup = outer.GetGameObject().AddComponent<VerticalLayoutGroup>();
    outerGroup.SetFitContent(false, true);
    RectTransform& inner = f.Box(outer, "Inner", {0, 0}, {400, 10});
    inner.GetGameObject().AddComponent<VerticalLayoutGroup>().SetFitContent(false, true);
    f.Box(inner, "A", {0, 0}, {50, 70});
    f.Box(inner, "B", {0, 0}, {50, 30});
    // One pass has to settle both levels, so the inner height of 70 + 30 must be known before the
    // outer group fits itself. Otherwise the outer one would still see the initial 10.
    f.ui.UpdateLayout();
    EXPECT_FLOAT_EQ(inner.Size().y, 100);
    EXPECT_FLOAT_EQ(outer.Size().y, 100);
}

TEST(Layout, AChildMovedByATweenStaysWhereItWasMovedUntilTheLayoutChanges)
{
    UiFixture f;
    RectTransform& row = f.Box(*f.canvasRect, "Row", {0, 0}, {500, 100});
    row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    RectTransform& tab = f.Box(row, "Tab", {0, 0}, {100, 100});
    f.ui.UpdateLayout();
    const Vector2 laid = tab.AnchoredPosition();
    tab.SetAnchoredPosition(laid + Vector2{0, 30}); // a tab raised by its animation
    f.ui.UpdateLayout();
    EXPECT_EQ(tab.AnchoredPosition(), (laid + Vector2{0, 30}));
    // The new sibling changes the layout, so the group places the tab again. The tab is first in a
    // row that starts at the left, so its place is the same as before the sibling came.
    f.Box(row, "Another", {0, 0}, {100, 100});
    f.ui.UpdateLayout();
    EXPECT_EQ(tab.AnchoredPosition(), laid);
}

TEST(GridLayout, FixedColumnsFillRowByRow)
{
    UiFixture f;
    RectTransform& grid = f.Box(*f.canvasRect, "Grid", {0, 0}, {330, 400});
    auto& group = grid.GetGameObject().AddComponent<GridLayoutGroup>();
    group.SetConstraint(GridConstraint::FixedColumnCount, 3);
    group.SetSpacing({15, 10});
    // The grid sizes its cells to its width: (330 - 15 × 2) / 3 = 100.
    const float cell =
        (grid.Size().x - group.Spacing().x * (group.ConstraintCount() - 1)) / group.ConstraintCount();
    group.SetCellSize({cell, 80});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&f.Box(grid, "Cell" + std::to_string(i), {0, 0}, {1, 1}));
    f.ui.UpdateLayout();
    ExpectRect(FromTopLeft(grid, *cells[0]), {0, 0, 100, 80});
    // Index 2 is the third column: 2 × (100 + 15) = 230. Index 4 wraps to row 1, column 1, which
    // is x 115 and y 80 + 10 = 90.
    ExpectRect(FromTopLeft(grid, *cells[2]), {230, 0, 100, 80});
    ExpectRect(FromTopLeft(grid, *cells[4]), {115, 90, 100, 80});
    EXPECT_EQ(group.Rows(), 2);
    EXPECT_EQ(group.PreferredSize(), (Vector2{330, 170}));
}

TEST(GridLayout, FlexibleColumnsFollowTheWidthAndCentre)
{
    UiFixture f;
    RectTransform& grid = f.Box(*f.canvasRect, "Grid", {0, 0}, {350, 400});
    auto& group = grid.GetGameObject().AddComponent<GridLayoutGroup>();
    group.SetCellSize({100, 100});
    group.SetSpacing({10, 10});
    group.SetChildAlignment(Alignment::UpperCenter);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(&f.Box(grid, "Cell" + std::to_string(i), {0, 0}, {1, 1}));
    f.ui.UpdateLayout();
    // Three columns need 3 × 100 + 2 × 10 = 320, which fits in 350; a fourth would need 430.
    EXPECT_EQ(group.Columns(), 3);
    // Three columns take 320 of 350: the block is centred 15 in.
    ExpectRect(FromTopLeft(grid, *cells[0]), {15, 0, 100, 100});
    // The lone cell of the last row lines up with the block's left edge. Centred on its own it
    // would sit at 125.
    ExpectRect(FromTopLeft(grid, *cells[3]), {15, 110, 100, 100});
    group.SetConstraint(GridConstraint::FixedRowCount, 1);
    f.ui.UpdateLayout();
    // A fixed row count overrides the width: four cells in one row give four columns, though they
    // need 430 of the 350 available.
    EXPECT_EQ(group.Columns(), 4);
}
