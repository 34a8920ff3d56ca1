/*
 * Checks how anchors, pivot, position and size turn into a rectangle, and how points travel
 * between that rectangle and the screen. Elements are placed under a fixture canvas and read back,
 * mostly with no frame run in between, so layout has to be up to date whenever it is asked for.
 * Placement is compared in the parent's space with y up, screen results in pixels with y down. The
 * canvas scale links the two, and many tests use a 540 × 960 screen, where one reference unit is
 * half a pixel.
 */
#include "UiFixture.h"

#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
struct PlacementCase
{
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; // in the parent's local space: lower-left corner and size
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

// The child's rectangle as its parent sees it.
Rect InParent(RectTransform& child)
{
    // The rectangle is measured from the child's pivot and the local position says where that
    // pivot lies, so their sum is in the parent's space. Scale and rotation are left out, so this
    // fits only children that have neither.
    const Rect r = child.GetRect();
    const Vector3 p = child.GetTransform().LocalPosition();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

void ExpectRect(Rect actual, Rect expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}
} // namespace

class Placement : public ::testing::TestWithParam<PlacementCase>
{
};

// The parent is 400 × 200 with its pivot in the middle, so its rectangle spans (-200, -100) … (200, 100).
TEST_P(Placement, ChildLandsWhereAnchorsAndPivotSay)
{
    UiFixture f;
    RectTransform& parent = RectTransform::Create(*f.canvasRect, "Parent");
    // The parent's own offset of (30, -40) must not show in the results, which are all relative to
    // the parent.
    parent.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -40}, {400, 200});
    RectTransform& child = RectTransform::Create(parent, "Child");
    const PlacementCase& c = GetParam();
    child.Place(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
    ExpectRect(InParent(child), c.expected);
}

// Size is the anchor span plus sizeDelta, and the pivot lands at its share of that span plus the
// anchored position. HorizontalBandPivotBottom: the anchors span x from -100 to 100, so the width
// is 200 + 10 = 210; the pivot sits at x = 0, halfway along, which puts the left edge at -105.
// TopBar: the pivot is at y = 100 - 5 = 95 on the top edge, so the bottom is at 35.
INSTANTIATE_TEST_SUITE_P(
    RectTransform, Placement,
    ::testing::Values(
        PlacementCase{
            "Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        PlacementCase{"CentredAndMoved",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {15, -5},
                      {100, 50},
                      {-35, -30, 100, 50}},
        PlacementCase{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80, 100, 50}},
        PlacementCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {90, 30, 100, 50}},
        PlacementCase{
            "PivotTopLeftAtCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {0, -50, 100, 50}},
        PlacementCase{
            "StretchedWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}},
        PlacementCase{
            "StretchedOffCentrePivot", {0, 0}, {1, 1}, {0, 0}, {10, 10}, {-20, -20}, {-190, -90, 380, 180}},
        PlacementCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 60}, {-200, 35, 400, 60}},
        PlacementCase{"HorizontalBandPivotBottom",
                      {0.25f, 0.5f},
                      {0.75f, 0.5f},
                      {0.5f, 0},
                      {0, 0},
                      {10, 30},
                      {-105, 0, 210, 30}},
        PlacementCase{"RightColumn", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {80, 0}, {120, -100, 80, 200}}));

TEST(RectTransform, StretchedChildFollowsItsParentsResize)
{
    UiFixture f;
    RectTransform& parent = f.Box(*f.canvasRect, "Parent", {0, 0}, {400, 200});
    RectTransform& child = RectTransform::Create(parent, "Child");
    child.Stretch(10);
    ExpectRect(InParent(child), {-190, -90, 380, 180});
    parent.SetSizeDelta({600, 300});
    ExpectRect(InParent(child), {-290, -140, 580, 280});
}

TEST(RectTransform, StretchKeepsEvenInsetsWithAnyPivot)
{
    UiFixture f;
    RectTransform& parent = f.Box(*f.canvasRect, "Parent", {0, 0}, {400, 200});
    RectTransform& child = RectTransform::Create(parent, "Child");
    child.SetPivot({0, 1});
    // With the pivot at the top left, an anchored position of zero would put the lower-left corner
    // at (-200, -80). Stretch has to set (10, -10) to make the insets even.
    child.Stretch(10);
    ExpectRect(InParent(child), {-190, -90, 380, 180});
}

TEST(RectTransform, MoveMadeOnTheTransformBecomesTheAnchoredPosition)
{
    // Local-position tweens move the Transform; the rectangle must follow and keep the move on relayout.
    UiFixture f;
    RectTransform& parent = f.Box(*f.canvasRect, "Parent", {0, 0}, {400, 200});
    RectTransform& child = f.Box(parent, "Child", {10, 10}, {50, 50});
    // The result is dropped; the call has any pending layout done before the local position is
    // read.
    child.GetRect();
    const Vector3 p = child.GetTransform().LocalPosition();
    child.GetTransform().SetLocalPosition({p.x + 25, p.y - 5, p.z});
    // The move of (25, -5) is added to the old anchored position of (10, 10).
    EXPECT_EQ(child.AnchoredPosition(), (Vector2{35, 5}));
    parent.SetSizeDelta({500, 300}); // centred anchors: the child stays put relative to the centre
    ExpectRect(InParent(child), {10, -20, 50, 50});
}

TEST(RectTransform, ChangingThePivotKeepsTheAnchoredPosition)
{
    UiFixture f;
    RectTransform& child = f.Box(*f.canvasRect, "Child", {0, 0}, {100, 100});
    // The rectangle moves and the pivot point stays: the lower-left corner goes from (-50, -50) to
    // (0, 0).
    child.SetPivot({0, 0});
    ExpectRect(InParent(child), {0, 0, 100, 100});
    EXPECT_EQ(child.AnchoredPosition(), (Vector2{0, 0}));
}

TEST(RectTransform, SizeWithCurrentAnchorsAccountsForTheAnchorSpan)
{
    UiFixture f;
    RectTransform& parent = f.Box(*f.canvasRect, "Parent", {0, 0}, {400, 200});
    RectTransform& child = RectTransform::Create(parent, "Child");
    child.SetAnchors({0, 0}, {0.5f, 1});
    // The anchors span half of 400 by all of 200, which is 200 × 200, so a size of 150 × 120 is
    // kept as a delta of (-50, -80).
    child.SetSize({150, 120});
    EXPECT_EQ(child.Size(), (Vector2{150, 120}));
    EXPECT_EQ(child.SizeDelta(), (Vector2{-50, -80}));
}

TEST(RectTransform, RevisionGrowsOnlyWhenTheRectangleChanges)
{
    UiFixture f;
    RectTransform& box = f.Box(*f.canvasRect, "Box", {0, 0}, {100, 100});
    const auto r0 = box.Revision();
    // The revision tells of size changes, not of moves, so anything that depends on position
    // cannot rely on it.
    box.SetAnchoredPosition({50, 50}); // moves, same rectangle in own space
    EXPECT_EQ(box.Revision(), r0);
    box.SetSizeDelta({120, 100});
    EXPECT_GT(box.Revision(), r0);
}

struct ScaleCase
{
    Vector2 screen;
    float match;
    float expected;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(CanvasScale, BlendsWidthAndHeightFitInLogSpace)
{
    const ScaleCase& c = GetParam();
    EXPECT_NEAR(Canvas::ComputeScaleFactor(c.screen, {1080, 1920}, c.match), c.expected, 1e-4f);
}

// A match of 0 fits the width and 1 the height. At 1080 × 2400 the two ratios are 1 and 1.25;
// halfway in log space gives the square root of 1.25, about 1.118, where a plain average would
// give 1.125. A screen with no width falls back to 1.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasScale,
    ::testing::Values(ScaleCase{{1080, 1920}, 0.0f, 1.0f}, ScaleCase{{540, 960}, 0.0f, 0.5f},
                      ScaleCase{{540, 960}, 1.0f, 0.5f}, ScaleCase{{1080, 2400}, 0.0f, 1.0f},
                      ScaleCase{{1080, 2400}, 1.0f, 1.25f}, ScaleCase{{1080, 2400}, 0.5f, 1.118034f},
                      ScaleCase{{0, 960}, 0.0f, 1.0f}));

TEST(Canvas, OverlayCoversTheScreenInReferenceUnits)
{
    UiFixture f({540, 960});
    EXPECT_FLOAT_EQ(f.canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(f.canvasRect->Size(), (Vector2{1080, 1920}));
    RectTransform& full = RectTransform::Create(*f.canvasRect, "Full");
    full.Stretch();
    const auto corners = full.ScreenCorners();
    // Bottom-left, top-left, top-right, bottom-right in screen pixels (y down).
    EXPECT_EQ(corners[0], (Vector2{0, 960}));
    EXPECT_EQ(corners[1], (Vector2{0, 0}));
    EXPECT_EQ(corners[2], (Vector2{540, 0}));
    EXPECT_EQ(corners[3], (Vector2{540, 960}));
}

TEST(Canvas, FollowsAScreenResize)
{
    UiFixture f({540, 960});
    RectTransform& corner = RectTransform::Create(*f.canvasRect, "Corner");
    corner.Place({1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    f.ui.SetScreenSize({1080, 1920});
    // Read with no frame after the resize. The scale is now 1, so the 100-unit box is 100 pixels
    // wide and still touches the top-right corner.
    EXPECT_EQ(corner.ScreenCorners()[2], (Vector2{1080, 0}));
    EXPECT_EQ(corner.ScreenCorners()[0], (Vector2{980, 100}));
}

TEST(RectTransform, ScreenCornersInLocalUnitsGiveTheVisibleArea)
{
    // A sliding panel needs the screen's corners in its own coordinates to know where "off screen" is.
    UiFixture f({540, 960});
    RectTransform& panel = f.Box(*f.canvasRect, "Panel", {100, -200}, {600, 400});
    Vector2 topRight, bottomLeft;
    ASSERT_TRUE(panel.ScreenToLocal({540, 0}, topRight));
    ASSERT_TRUE(panel.ScreenToLocal({0, 960}, bottomLeft));
    // The top-right pixel is (540, 960) in canvas units; taking off the panel's position of (100,
    // -200) gives (440, 1160).
    EXPECT_NEAR(topRight.x, 540 - 100, 1e-3f);
    EXPECT_NEAR(topRight.y, 960 + 200, 1e-3f);
    EXPECT_NEAR(bottomLeft.x, -540 - 100, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, -960 + 200, 1e-3f);
    EXPECT_EQ(panel.LocalToScreen(topRight), (Vector2{540, 0}));
}

TEST(RectTransform, ScaledAndRotatedElementsConvertThroughTheirTransform)
{
    UiFixture f;
    RectTransform& box = f.Box(*f.canvasRect, "Box", {0, 0}, {200, 100});
    box.SetLocalScale({2, 2});
    box.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // The local point (100, 0), the middle of the right edge, is scaled to 200 and turned to point up.
    const Vector2 screen = box.LocalToScreen({100, 0});
    EXPECT_NEAR(screen.x, 540, 1e-3f);
    EXPECT_NEAR(screen.y, 960 - 200, 1e-3f);
    Vector2 back;
    ASSERT_TRUE(box.ScreenToLocal(screen, back));
    EXPECT_NEAR(back.x, 100, 1e-3f);
    EXPECT_NEAR(back.y, 0, 1e-3f);
    // Several points at once land exactly where one at a time do, after a move not yet laid out.
    box.SetAnchoredPosition({30, -40});
    const Vector2 local[3] = {{0, 0}, {100, 0}, {-50, 25}};
    Vector2 many[3];
    box.LocalToScreen(local, many);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(many[i], box.LocalToScreen(local[i])) << i;
}

TEST(RectTransform, PixelAdjustedRectSnapsEdgesToScreenPixels)
{
    UiFixture f({540, 960}); // half scale: 1 reference unit is half a pixel
    RectTransform& box = f.Box(*f.canvasRect, "Box", {0.6f, 0}, {101, 51});
    // In pixels the sides lie at 245.05 and 295.55 and snap to 245 and 296: 51 pixels, or 102
    // units. Top and bottom, at 467.25 and 492.75, become 467 and 493: 26 pixels, or 52 units.
    const Rect r = box.PixelAdjustedRect();
    // Edges land on whole pixels, i.e. on even reference units from the screen edge.
    const Vector2 lowerLeft = box.LocalToScreen({r.x, r.y});
    EXPECT_NEAR(lowerLeft.x, std::round(lowerLeft.x), 1e-3f);
    EXPECT_NEAR(lowerLeft.y, std::round(lowerLeft.y), 1e-3f);
    EXPECT_NEAR(r.width, 102, 1e-3f);
    EXPECT_NEAR(r.height, 52, 1e-3f);
}

TEST(RectTransform, SetAsLastSiblingMovesToTheEndWithoutWakingAnInactiveBranch)
{
    UiFixture f;
    RectTransform& parent = f.Box(*f.canvasRect, "Parent", {0, 0}, {100, 100});
    RectTransform& a = f.Box(parent, "A", {0, 0}, {10, 10});
    f.Box(parent, "B", {0, 0}, {10, 10});
    parent.GetGameObject().SetActive(false);
    a.SetAsLastSibling();
    EXPECT_EQ(&parent.GetTransform().Children().back()->GetGameObject(), &a.GetGameObject());
    // A is inactive only through its parent. Its own flag must stay set, so that it comes back
    // when the parent is woken.
    EXPECT_FALSE(a.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(a.GetGameObject().ActiveSelf());
}
