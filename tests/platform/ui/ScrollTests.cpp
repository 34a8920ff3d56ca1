/*
 * Drives a ScrollView with simulated pointer input, one frame at a time, and checks where its
 * content ends up. Most tests start from ScrollFixture, whose content is 600 units taller than its
 * viewport, so the content's anchored y runs from 0 at the top to 600 at the end while the
 * normalized position runs from 1 to 0. Drag leaves the finger down, and a test that wants a
 * release sends PointerUp and then runs a frame for it to take effect. Inertia and spring-back are
 * checked by running many more frames and looking at where the content rests.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// Turns an offset from the screen centre, y up, into a pointer position, y down: At(0, 150) is
// (540, 810).
Vector2 At(float x, float y)
{
    return {540 + x, 960 - y};
}

// A 400-tall viewport at the screen centre over a list of ten 100-tall rows: 600 units hidden.
struct ScrollFixture : UiFixture
{
    RectTransform* viewport;
    RectTransform* content;
    ScrollView* scroll;
    std::vector<RectTransform*> rows;

    ScrollFixture()
    {
        viewport = &Box(*canvasRect, "Viewport", {0, 0}, {300, 400});
        viewport->GetGameObject().AddComponent<RectMask>();
        content = &RectTransform::Create(*viewport, "Content");
        // Both anchors lie on the viewport's top edge, so the width follows the viewport and the
        // height is the given 1000. With the pivot on the top edge too, the anchored y is directly
        // the distance scrolled.
        content->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        content->GetGameObject().AddComponent<VerticalLayoutGroup>();
        for (int i = 0; i < 10; ++i)
            rows.push_back(&Box(*content, "Row" + std::to_string(i), {0, 0}, {300, 100}));
        scroll = &viewport->GetGameObject().AddComponent<ScrollView>();
        scroll->SetRects(*viewport, *content);
        // Places the rows before a test reads positions or aims a pointer at one of them.
        ui.UpdateLayout();
    }

    // Presses, then moves in equal steps with a frame after each, so the view sees a movement with
    // a speed and not a single jump. It never releases.
    void Drag(Vector2 from, Vector2 to, int steps)
    {
        input.PointerDown(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i)
        {
            // The cast keeps the division from being done in integers, which would give 0 for
            // every step but the last.
            input.PointerMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            Frame();
        }
    }
};
} // namespace

TEST(ScrollView, StartsAtTheTopAndMovesToTheAskedPosition)
{
    ScrollFixture f;
    EXPECT_FLOAT_EQ(f.scroll->VerticalNormalizedPosition(), 1.0f);
    f.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(f.content->AnchoredPosition().y, 600, 1e-3f);
    f.scroll->SetVerticalNormalizedPosition(0.25f);
    // The offset is (1 - position) × 600, so 0.25 gives 450.
    EXPECT_NEAR(f.content->AnchoredPosition().y, 450, 1e-3f);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 0.25f, 1e-5f);
    f.scroll->SetVerticalNormalizedPosition(-3); // clamped
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST(ScrollView, DraggingUpRevealsLaterRows)
{
    ScrollFixture f;
    f.Drag(At(0, 0), At(0, 150), 5);
    // The content follows the finger's whole 150 units, including the part travelled before the
    // drag threshold was passed.
    EXPECT_NEAR(f.content->AnchoredPosition().y, 150, 1e-3f);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1.0f - 150.0f / 600.0f, 1e-4f);
    EXPECT_TRUE(f.scroll->IsDragging());
    f.input.PointerUp(0, At(0, 150));
    f.Frame();
    EXPECT_FALSE(f.scroll->IsDragging());
}

TEST(ScrollView, DraggingPastTheEndStretchesLessThanTheFingerThenSpringsBack)
{
    ScrollFixture f;
    f.Drag(At(0, 0), At(0, -200), 4); // pulling the top of the list down
    // Past the top the anchored y turns negative, so the sign is flipped to compare the stretch
    // with the finger's 200.
    const float stretched = -f.content->AnchoredPosition().y;
    EXPECT_GT(stretched, 0);
    EXPECT_LT(stretched, 200);
    f.input.PointerUp(0, At(0, -200));
    for (int i = 0; i < 120; ++i)
        f.Frame();
    EXPECT_NEAR(f.content->AnchoredPosition().y, 0, 0.5f);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST(ScrollView, ClampedNeverLeavesTheRange)
{
    ScrollFixture f;
    f.scroll->SetMovement(ScrollMovement::Clamped);
    // A pull of 900 is 300 more than there is to scroll; clamped movement stops at 600 without
    // stretching.
    f.Drag(At(0, 0), At(0, 900), 6);
    EXPECT_NEAR(f.content->AnchoredPosition().y, 600, 1e-3f);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST(ScrollView, AFlickCoastsAndSlowsToAStop)
{
    ScrollFixture f;
    f.Drag(At(0, 0), At(0, 100), 2);
    f.input.PointerUp(0, At(0, 100));
    f.Frame();
    const float released = f.content->AnchoredPosition().y;
    // No finger is down in these frames, so further movement can only come from the speed left by
    // the drag.
    f.Frame();
    f.Frame();
    const float coasted = f.content->AnchoredPosition().y;
    EXPECT_GT(coasted, released);
    for (int i = 0; i < 600; ++i)
        f.Frame();
    // Compared exactly: the speed has to end at zero, not merely become small, or the list would
    // keep creeping.
    EXPECT_EQ(f.scroll->Velocity(), 0.0f);
    const float stopped = f.content->AnchoredPosition().y;
    f.Frame();
    EXPECT_EQ(f.content->AnchoredPosition().y, stopped);
    EXPECT_LE(stopped, 600.0f + 1e-3f);
}

TEST(ScrollView, ScrollsWhileTheGameIsPaused)
{
    ScrollFixture f;
    // With game time stopped, the view has to move on unscaled time.
    f.time.SetTimeScale(0);
    f.scroll->SetVerticalNormalizedPosition(0.5f);
    f.Drag(At(0, 0), At(0, -100), 2);
    f.input.PointerUp(0, At(0, -100));
    for (int i = 0; i < 30; ++i)
        f.Frame();
    // Half way is 300, and pulling down 100 brings it to 200 or less once coasting is added.
    EXPECT_LT(f.content->AnchoredPosition().y, 300 - 100 + 1);
}

TEST(ScrollView, DragOverAButtonTakesThePressAwayFromIt)
{
    ScrollFixture f;
    Button& button = f.rows[1]->GetGameObject().AddComponent<Button>();
    int clicks = 0, ups = 0;
    // The delegates are given the addresses of these local functors, so both must outlive the
    // clicks sent below.
    struct Count
    {
        int* n;
        void operator()() { ++*n; }
    } click{&clicks}, up{&ups};
    button.OnClick().Add(Delegate<void()>::BindFunctor(&click));
    button.OnUp().Add(Delegate<void()>::BindFunctor(&up));
    // Row 1 spans y 0..100 from the viewport's top: screen y 760 + 100 .. 200 → centre (540, 910).
    const Vector2 start{540, 910};
    f.Drag(start, start + Vector2{0, -3}, 1); // under the drag threshold: still a press
    EXPECT_TRUE(button.IsPressed());
    // Passing the threshold hands the pointer to the list. The button gets its up event at once,
    // with the finger still down, and no click follows the real release.
    f.input.PointerMove(0, start + Vector2{0, -60});
    f.Frame();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(f.scroll->IsDragging());
    f.input.PointerUp(0, start + Vector2{0, -60});
    f.Frame();
    EXPECT_EQ(clicks, 0);
    // Leftover speed or offset would put another row under the start point, so the list is stopped
    // and returned to the top before the tap.
    f.scroll->StopMovement();
    f.scroll->SetVerticalNormalizedPosition(1);
    f.Tap(start);
    EXPECT_EQ(clicks, 1) << "a plain tap on a row still clicks";
}

TEST(ScrollView, PositionThatCentresARow)
{
    ScrollFixture f;
    // Row 5's centre is 550 below the content's top; centred needs the content 350 up: 1 - 350 / 600.
    EXPECT_NEAR(f.scroll->NormalizedPositionToCenter(*f.rows[5]), 1.0f - 350.0f / 600.0f, 1e-4f);
    // Centring row 0 would need an offset of 50 - 200 = -150 and row 9 one of 950 - 200 = 750;
    // they are clamped to 0 and 600.
    EXPECT_FLOAT_EQ(f.scroll->NormalizedPositionToCenter(*f.rows[0]), 1.0f);
    EXPECT_FLOAT_EQ(f.scroll->NormalizedPositionToCenter(*f.rows[9]), 0.0f);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1.0f, 1e-6f) << "asking does not move the list";
}

TEST(ScrollView, ContentShorterThanTheViewSitsAtTheTop)
{
    ScrollFixture f;
    for (int i = 2; i < 10; ++i)
        f.rows[static_cast<std::size_t>(i)]->GetGameObject().SetActive(false);
    // Two rows of 100 remain in a 400-tall view. The content starts 50 off its place so that the
    // frames have something to correct.
    f.content->SetSizeDelta({0, 200});
    f.content->SetAnchoredPosition({0, -50});
    for (int i = 0; i < 120; ++i)
        f.Frame();
    EXPECT_NEAR(f.content->AnchoredPosition().y, 0, 0.5f);
    EXPECT_FLOAT_EQ(f.scroll->VerticalNormalizedPosition(), 1.0f);
    f.scroll->SetVerticalNormalizedPosition(0); // nothing to scroll
    EXPECT_NEAR(f.content->AnchoredPosition().y, 0, 1e-3f);
}

TEST(ScrollView, RefusesContentOutsideTheViewport)
{
    UiFixture f;
    RectTransform& viewport = f.Box(*f.canvasRect, "Viewport", {0, 0}, {300, 400});
    RectTransform& elsewhere = f.Box(*f.canvasRect, "Elsewhere", {0, 0}, {300, 400});
    ScrollView& scroll = viewport.GetGameObject().AddComponent<ScrollView>();
    // The second rectangle is a sibling of the viewport, not its descendant, so neither rectangle
    // pair is taken and the position reads 0.
    scroll.SetRects(viewport, elsewhere);
    EXPECT_EQ(scroll.Content(), nullptr);
    scroll.SetVerticalNormalizedPosition(0.5f); // safe without rects
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
}
