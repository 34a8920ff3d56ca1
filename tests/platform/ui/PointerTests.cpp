/*
 * Checks which element a screen point hits and what buttons make of the fingers that press, slide
 * and lift on them. A test puts elements on a fresh fixture's canvas, then either asks for a
 * raycast or feeds pointer calls to the input and runs a frame so that the UI handles them.
 * Raycasts and over-UI questions are answered at once, but button events come only with a frame,
 * and one frame may handle several pointer calls. Button events are written down as text and
 * compared as one sequence, so a missing, extra or swapped event fails the test.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// Screen point of a reference position on the default 1080 × 1920 overlay (centre origin, y up).
Vector2 At(float x, float y)
{
    // Turns y round, since screen pixels count downwards: At(-150, 300) is the pixel (390, 660).
    // Nothing keeps the result on the screen, so At(900, 0) has x = 1440, beyond the right edge.
    return {540 + x, 960 - y};
}

std::string NameOf(Graphic* g)
{
    return g ? g->GetGameObject().Name() : "nothing";
}

// Writes what each button hears, in order.
struct Journal
{
    std::vector<std::string> lines;
    void Watch(Button& b)
    {
        const std::string name = b.GetGameObject().Name();
        handlers.push_back({this, name + ".down"});
        handlers.push_back({this, name + ".up"});
        handlers.push_back({this, name + ".click"});
        // Delegates point at the entries, so they must not move once bound.
        auto& h = handlers;
        // The entries just pushed sit at the end, so offsets 3, 2 and 1 pick down, up and click.
        // The pushes above must keep that order.
        b.OnDown().Add(Delegate<void()>::BindFunctor(&h[h.size() - 3]));
        b.OnUp().Add(Delegate<void()>::BindFunctor(&h[h.size() - 2]));
        b.OnClick().Add(Delegate<void()>::BindFunctor(&h[h.size() - 1]));
    }
    struct Line
    {
        // Points back at the journal that was watching, so a copied journal's entries would still
        // write into the first one.
        Journal* journal;
        std::string text;
        void operator()() { journal->lines.push_back(text); }
    };
    // At three entries per button, 64 are enough for 21 buttons. A 22nd would make the vector
    // reallocate and leave the earlier delegates pointing at freed memory.
    Journal() { handlers.reserve(64); }
    std::vector<Line> handlers;
    // Puts one space between entries, as in "A.down A.up", and gives an empty string when nothing
    // was heard.
    std::string Joined() const
    {
        std::string out;
        for (const auto& l : lines)
            out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

Button& MakeButton(UiFixture& f, RectTransform& parent, const std::string& name, Vector2 position,
                   Vector2 size)
{
    RectTransform& rt = f.Box(parent, name, position, size);
    return rt.GetGameObject().AddComponent<Button>();
}
} // namespace

TEST(Raycast, LaterSiblingsAndChildrenLieOnTop)
{
    UiFixture f;
    RectTransform& a = f.Box(*f.canvasRect, "A", {0, 0}, {400, 400});
    f.Box(a, "A.child", {50, 0}, {100, 100});
    f.Box(*f.canvasRect, "B", {100, 0}, {400, 400});
    // A covers x from -200 to 200, its child 0 to 100 and B -100 to 300. So -150 meets only A, 50
    // meets all three and 280 only B, while y = 300 lies above them all.
    EXPECT_EQ(NameOf(f.ui.Raycast(At(-150, 0))), "A");
    EXPECT_EQ(NameOf(f.ui.Raycast(At(50, 0))), "B") << "a later sibling covers the earlier one's children";
    EXPECT_EQ(NameOf(f.ui.Raycast(At(280, 0))), "B");
    EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 300))), "nothing");
}

TEST(Raycast, PlacementsFromTheLastDrawNeverHideATargetThatChangedSince)
{
    // Drawing places every target; the raycast then rules points out by those placements while they
    // hold. Each change below comes after a draw, so a stale placement would miss the target.
    UiFixture f;
    RectTransform& box = f.Box(*f.canvasRect, "Box", {0, 0}, {100, 100});
    RectTransform& area = RectTransform::Create(*f.canvasRect, "Area");
    // Spans y from -650 to -550, clear of the box, and gets no image, so only its PointerArea can
    // catch the touch.
    area.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -600}, {100, 100});
    area.GetGameObject().AddComponent<PointerArea>();
    f.Frame();
    EXPECT_EQ(NameOf(f.ui.Raycast(At(40, 0))), "Box");
    EXPECT_EQ(NameOf(f.ui.Raycast(At(80, 0))), "nothing");
    EXPECT_EQ(NameOf(f.ui.Raycast(At(0, -640))), "Area") << "a touch area that draws nothing";

    box.SetAnchoredPosition({300, 0});
    EXPECT_EQ(NameOf(f.ui.Raycast(At(300, 0))), "Box") << "moved";
    f.Frame();
    // The box now runs from x = 100 to 500. It ended at 350 before, so 480 is hit only if the new
    // size counts.
    box.SetSizeDelta({400, 100});
    EXPECT_EQ(NameOf(f.ui.Raycast(At(480, 0))), "Box") << "resized";
    f.Frame();
    // Padding moves the top edge for touches from 50 to 100, which takes in y = 90. The rectangle
    // itself stays as it was, so watching for layout changes alone would not notice this.
    box.GetGameObject().GetComponent<UiImage>()->SetRaycastPadding(50);
    EXPECT_EQ(NameOf(f.ui.Raycast(At(300, 90))), "Box") << "padded";
    f.Frame();
    // The change is made on an ancestor, not on the box. With its padding the box reached from x =
    // 50 to 550; doubled, that is 100 to 1100, so 900 is now inside and 0 still outside.
    f.canvasRect->GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(NameOf(f.ui.Raycast(At(900, 0))), "Box") << "scaled through its canvas";
    f.Frame();
    EXPECT_EQ(NameOf(f.ui.Raycast(At(900, 0))), "Box");
    EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 0))), "nothing");
}

TEST(Raycast, HigherSortOrderCanvasWinsWhateverWasCreatedFirst)
{
    UiFixture f;
    Canvas& top = f.MakeCanvas("Top", 5);
    f.Box(top.GetRectTransform(), "OnTop", {0, 0}, {200, 200});
    Canvas& low = f.MakeCanvas("Low", 1);
    f.Box(low.GetRectTransform(), "Below", {0, 0}, {400, 400});
    f.Box(*f.canvasRect, "Lowest", {0, 0}, {600, 600});
    // The boxes share a centre and reach 100, 200 and 300 units, so each step outwards leaves one
    // canvas behind.
    EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 0))), "OnTop");
    EXPECT_EQ(NameOf(f.ui.Raycast(At(150, 0))), "Below");
    EXPECT_EQ(NameOf(f.ui.Raycast(At(250, 0))), "Lowest");
    top.SetSortOrder(0);
    EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 0))), "Below");
}

TEST(Raycast, SkipsWhatDoesNotCatchTouches)
{
    UiFixture f;
    // Back reaches 400 units each way and lies under every point tried below. Each element over it
    // is kept from catching in its own way, so a wrong catch shows up by that element's name.
    f.Box(*f.canvasRect, "Back", {0, 0}, {800, 800});
    RectTransform& off = f.Box(*f.canvasRect, "NotTarget", {0, 0}, {200, 200});
    off.GetGameObject().GetComponent<UiImage>()->SetRaycastTarget(false);
    RectTransform& passing = f.Box(*f.canvasRect, "Passing", {250, 0}, {100, 100});
    passing.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    RectTransform& hidden = f.Box(*f.canvasRect, "Hidden", {-250, 0}, {100, 100});
    hidden.GetGameObject().SetActive(false);
    RectTransform& label = RectTransform::Create(*f.canvasRect, "Label");
    label.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {200, 100});
    label.GetGameObject().AddComponent<UiText>().SetText("text lets touches through");
    for (Vector2 p : {At(0, 0), At(250, 0), At(-250, 0), At(0, 300)})
        EXPECT_EQ(NameOf(f.ui.Raycast(p)), "Back");
}

TEST(Raycast, TransparentGroupsStillBlockUnlessTheySayOtherwise)
{
    UiFixture f;
    f.Box(*f.canvasRect, "Back", {0, 0}, {800, 800});
    RectTransform& popup = f.Box(*f.canvasRect, "Popup", {0, 0}, {400, 400});
    CanvasGroup& group = popup.GetGameObject().AddComponent<CanvasGroup>();
    // Alpha and blocking are separate settings: the invisible popup still takes the touch until
    // its group stops blocking.
    group.SetAlpha(0);
    EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 0))), "Popup");
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 0))), "Back");
}

// The element list is kept between raycasts and frames; every kind of change must still reach it.
TEST(Raycast, TheKeptListSeesEveryChangeOfTheElements)
{
    // Handed to each change so that the table's lambdas need no captures; only then do they
    // convert to plain function pointers.
    struct Parts
    {
        UiFixture& f;
        RectTransform& top;    // over Back, and the answer before the change
        RectTransform& asleep; // an inactive box over Top, inside an inactive holder
        RectTransform& holder;
    };
    struct Case
    {
        const char* name;
        void (*change)(Parts&);
        const char* expected;
        const char* atOnce = nullptr; // when it differs: a destroyed component goes at the frame's end
    };
    // Every answer is for the centre point. The rows that take Top out of play uncover Back, while
    // waking Holder brings up Asleep, which lies over Top because Holder is the later sibling.
    // Destroying just the graphic is the one row with two answers: Top is still hit until the
    // frame ends.
    const Case cases[] = {
        {"deactivated", [](Parts& p) { p.top.GetGameObject().SetActive(false); }, "Back"},
        {"graphic disabled",
         [](Parts& p) { p.top.GetGameObject().GetComponent<UiImage>()->SetEnabled(false); }, "Back"},
        {"graphic destroyed",
         [](Parts& p) { p.f.scene.Destroy(*p.top.GetGameObject().GetComponent<UiImage>()); }, "Back", "Top"},
        {"object destroyed", [](Parts& p) { p.f.scene.Destroy(p.top.GetGameObject()); }, "Back"},
        {"moved under the inactive holder",
         [](Parts& p) { p.top.GetTransform().SetParent(&p.holder.GetTransform()); }, "Back"},
        {"sent behind its sibling", [](Parts& p) { p.top.GetTransform().SetSiblingIndex(0); }, "Back"},
        {"group stops blocking",
         [](Parts& p) { p.top.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         "Back"},
        {"new box on top",
         [](Parts& p) {
             p.f.Box(*p.f.canvasRect, "New", {0, 0}, {100, 100});
         },
         "New"},
        {"child inside an inactive holder woken", [](Parts& p) { p.holder.GetGameObject().SetActive(true); },
         "Asleep"},
        {"canvas disabled", [](Parts& p) { p.f.canvas->SetEnabled(false); }, "nothing"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiFixture f;
        f.Box(*f.canvasRect, "Back", {0, 0}, {800, 800});
        RectTransform& top = f.Box(*f.canvasRect, "Top", {0, 0}, {400, 400});
        RectTransform& holder = RectTransform::Create(*f.canvasRect, "Holder");
        holder.Stretch();
        RectTransform& asleep = f.Box(holder, "Asleep", {0, 0}, {200, 200});
        // Asleep is inactive when the first raycast is made, so waking Holder later has to bring a
        // new element into the list.
        holder.GetGameObject().SetActive(false);
        f.Frame();
        // Makes the list serve one raycast before the change; a list first built afterwards could
        // not be stale. A failure here leaves the whole test, so later rows would not run.
        ASSERT_EQ(NameOf(f.ui.Raycast(At(0, 0))), "Top");
        Parts parts{f, top, asleep, holder};
        c.change(parts);
        // The change must count without a frame in between. The second check below also sees what
        // is left once deferred destruction is done.
        EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 0))), c.atOnce ? c.atOnce : c.expected) << "at once";
        f.Frame();
        EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 0))), c.expected) << "a frame later";
    }
}

TEST(Raycast, MasksCutOffTouchesOutsideThem)
{
    UiFixture f;
    RectTransform& viewport = f.Box(*f.canvasRect, "Viewport", {0, 0}, {400, 200});
    viewport.GetGameObject().AddComponent<RectMask>();
    f.Box(viewport, "Row", {0, 150}, {300, 200}); // sticks out above the viewport
    // Viewport ends at y = 100 and Row runs from 50 to 250, so 90 lies in both and 150 only in
    // Row, where the mask must cut the touch off.
    EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 90))), "Row");
    EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 150))), "nothing");
}

TEST(Raycast, FollowsScaleAndRotation)
{
    UiFixture f;
    RectTransform& bar = f.Box(*f.canvasRect, "Bar", {0, 0}, {400, 40});
    // The turned bar stands upright, reaching 200 units up and down but only 20 to each side.
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 180))), "Bar");
    EXPECT_EQ(NameOf(f.ui.Raycast(At(180, 0))), "nothing");
    // Scale works along the bar's own axes, before the turn. Its height grows from 40 to 120,
    // which now lies across the screen, so the bar reaches 60 to each side and 50 hits.
    bar.SetLocalScale({1, 3});
    EXPECT_EQ(NameOf(f.ui.Raycast(At(50, 0))), "Bar");
}

TEST(Raycast, PaddingGrowsTheTouchArea)
{
    UiFixture f;
    RectTransform& icon = f.Box(*f.canvasRect, "Icon", {0, 0}, {40, 40});
    EXPECT_EQ(NameOf(f.ui.Raycast(At(35, 0))), "nothing");
    // The icon reaches 20 units from its centre. Padding of 20 on each side makes that 40, so 35
    // turns from a miss into a hit.
    icon.GetGameObject().GetComponent<UiImage>()->SetRaycastPadding(20);
    EXPECT_EQ(NameOf(f.ui.Raycast(At(35, 0))), "Icon");
}

TEST(OverUi, APressOnUiIsNotAPlayfieldFinger)
{
    UiFixture f;
    f.Box(*f.canvasRect, "Panel", {0, 600}, {600, 300});
    f.input.PointerDown(1, At(0, 600));
    f.input.PointerDown(2, At(0, -600));
    // No frame has run, so whether a finger is over UI must be known as soon as it goes down. The
    // null check stops the test before the finger is dereferenced.
    ASSERT_NE(f.input.FindFinger(1), nullptr);
    EXPECT_TRUE(f.input.FindFinger(1)->overUi);
    EXPECT_FALSE(f.input.FindFinger(2)->overUi);
    // Finger 1 went down first, so getting 2 shows that fingers over UI are passed over.
    EXPECT_EQ(f.input.FirstPlayfieldFinger()->id, 2);
}

TEST(OverUi, DetachingTheUiLeavesNothingOverUi)
{
    UiFixture f;
    f.Box(*f.canvasRect, "Panel", {0, 0}, {600, 600});
    EXPECT_TRUE(f.input.IsOverUi(At(0, 0)));
    // Panel still stands under the point; only the link from input to UI is cut. The input must
    // then answer false and not repeat its last answer.
    f.ui.DetachInput();
    EXPECT_FALSE(f.input.IsOverUi(At(0, 0)));
}

struct PressCase
{
    const char* name;
    void (*act)(UiFixture&);
    const char* expected;
    // GoogleTest prints a failing case through this; without it the struct would appear as raw
    // bytes. The tests themselves are numbered, as no name generator is passed.
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class ButtonPress : public ::testing::TestWithParam<PressCase>
{
};

// Two buttons side by side: A around (-150, 0), B around (150, 0), each 200 × 100.
TEST_P(ButtonPress, RaisesDownUpAndClickInOrder)
{
    UiFixture f;
    // One journal watches both buttons, so a row also checks the order between them and the
    // silence of the one not pressed.
    Journal journal;
    journal.Watch(MakeButton(f, *f.canvasRect, "A", {-150, 0}, {200, 100}));
    journal.Watch(MakeButton(f, *f.canvasRect, "B", {150, 0}, {200, 100}));
    GetParam().act(f);
    EXPECT_EQ(journal.Joined(), GetParam().expected);
}

// A press belongs to the button it began on until the finger goes. Once down was raised, up
// follows wherever the finger ends, but a click needs a release on that same button.
INSTANTIATE_TEST_SUITE_P(Button, ButtonPress,
                         ::testing::Values(PressCase{"TapOverFrames",
                                                     [](UiFixture& f)
                                                     {
                                                         f.input.PointerDown(0, At(-150, 0));
                                                         f.Frame();
                                                         f.Frame();
                                                         f.input.PointerUp(0, At(-140, 10));
                                                         f.Frame();
                                                     },
                                                     "A.down A.up A.click"},
                                           PressCase{"TapWithinOneFrame",
                                                     [](UiFixture& f) { f.Tap(At(150, 0)); },
                                                     "B.down B.up B.click"},
                                           PressCase{"ReleasedOutside",
                                                     [](UiFixture& f)
                                                     {
                                                         f.input.PointerDown(0, At(-150, 0));
                                                         f.Frame();
                                                         // A's top edge is at y = 50, so the finger ends well
                                                         // outside: the button is let go without a click.
                                                         f.input.PointerMove(0, At(-150, 300));
                                                         f.Frame();
                                                         f.input.PointerUp(0, At(-150, 300));
                                                         f.Frame();
                                                     },
                                                     "A.down A.up"},
                                           PressCase{"ReleasedOverTheOtherButton",
                                                     [](UiFixture& f)
                                                     {
                                                         f.input.PointerDown(0, At(-150, 0));
                                                         f.Frame();
                                                         // Move and release are handled in one frame, with B
                                                         // under the finger at the end. B stays silent
                                                         // because the press was never its own.
                                                         f.input.PointerMove(0, At(150, 0));
                                                         f.input.PointerUp(0, At(150, 0));
                                                         f.Frame();
                                                     },
                                                     "A.down A.up"},
                                           PressCase{"SlidOutAndBackIn",
                                                     [](UiFixture& f)
                                                     {
                                                         f.input.PointerDown(0, At(-150, 0));
                                                         f.Frame();
                                                         f.input.PointerMove(0, At(-150, 400));
                                                         f.Frame();
                                                         // A frame spent outside does not spoil the press;
                                                         // what counts is where the finger lifts.
                                                         f.input.PointerMove(0, At(-150, 0));
                                                         f.input.PointerUp(0, At(-150, 0));
                                                         f.Frame();
                                                     },
                                                     "A.down A.up A.click"},
                                           PressCase{"TwoFingersOnTwoButtons",
                                                     [](UiFixture& f)
                                                     {
                                                         f.input.PointerDown(1, At(-150, 0));
                                                         f.input.PointerDown(2, At(150, 0));
                                                         f.Frame();
                                                         // The second finger leaves first. Presses are kept
                                                         // apart by finger, so B completes its click while A
                                                         // stays down.
                                                         f.input.PointerUp(2, At(150, 0));
                                                         f.Frame();
                                                         f.input.PointerUp(1, At(-150, 0));
                                                         f.Frame();
                                                     },
                                                     "A.down B.down B.up B.click A.up A.click"},
                                           PressCase{"CancelledByTheSystem",
                                                     [](UiFixture& f)
                                                     {
                                                         f.input.PointerDown(0, At(-150, 0));
                                                         f.Frame();
                                                         // The finger is still over A when it is cancelled,
                                                         // yet there is no click: only a real release gives
                                                         // one.
                                                         f.input.CancelAll();
                                                         f.Frame();
                                                     },
                                                     "A.down A.up"},
                                           PressCase{"FocusLostBeforeTheUiSawThePress",
                                                     [](UiFixture& f)
                                                     {
                                                         f.input.PointerDown(0, At(-150, 0));
                                                         f.input.CancelAll();
                                                         // The UI has not handled the press yet, so no down
                                                         // was raised. Dropping it must leave nothing for the
                                                         // next frame, not even a down followed by an up.
                                                         f.ui.CancelPointers();
                                                         f.Frame();
                                                     },
                                                     ""},
                                           PressCase{"PressStartedOnThePlayfield",
                                                     [](UiFixture& f)
                                                     {
                                                         // This point is over neither button. Sliding onto A
                                                         // and lifting there stays silent, because a press
                                                         // has to begin on the button.
                                                         f.input.PointerDown(0, At(0, 600));
                                                         f.Frame();
                                                         f.input.PointerMove(0, At(-150, 0));
                                                         f.Frame();
                                                         f.input.PointerUp(0, At(-150, 0));
                                                         f.Frame();
                                                     },
                                                     ""}));

TEST(Button, NotInteractableCatchesTheTouchButStaysSilent)
{
    UiFixture f;
    Journal journal;
    // Back would answer the raycast below if a button that is not interactable let touches
    // through.
    f.Box(*f.canvasRect, "Back", {0, 0}, {800, 800}).GetGameObject().AddComponent<Button>();
    Button& b = MakeButton(f, *f.canvasRect, "B", {0, 0}, {200, 100});
    journal.Watch(b);
    b.SetInteractable(false);
    f.Tap(At(0, 0));
    EXPECT_EQ(journal.Joined(), "");
    EXPECT_TRUE(f.input.IsOverUi(At(0, 0)));
    EXPECT_EQ(NameOf(f.ui.Raycast(At(0, 0))), "B");
}

TEST(Button, ANonInteractableGroupAboveSilencesIt)
{
    UiFixture f;
    Journal journal;
    RectTransform& panel = f.Box(*f.canvasRect, "Panel", {0, 0}, {600, 600});
    CanvasGroup& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    Button& b = MakeButton(f, panel, "B", {0, 0}, {200, 100});
    journal.Watch(b);
    // The button's own setting is never touched, so turning the group on again is enough to make
    // it respond.
    group.SetInteractable(false);
    f.Tap(At(0, 0));
    EXPECT_EQ(journal.Joined(), "");
    group.SetInteractable(true);
    f.Tap(At(0, 0));
    EXPECT_EQ(journal.Joined(), "B.down B.up B.click");
}

TEST(Button, LosingInteractabilityMidPressCancelsTheClick)
{
    UiFixture f;
    Journal journal;
    Button& b = MakeButton(f, *f.canvasRect, "B", {0, 0}, {200, 100});
    journal.Watch(b);
    f.input.PointerDown(0, At(0, 0));
    f.Frame();
    // From here the button raises nothing, not even up, so a handler cannot count on an up after
    // each down. The press itself must still end, or the button would stay stuck as pressed.
    b.SetInteractable(false);
    f.input.PointerUp(0, At(0, 0));
    f.Frame();
    EXPECT_EQ(journal.Joined(), "B.down");
    EXPECT_FALSE(b.IsPressed());
}

TEST(Button, ALabelOnTopStillPressesTheButton)
{
    UiFixture f;
    Journal journal;
    Button& b = MakeButton(f, *f.canvasRect, "B", {0, 0}, {300, 100});
    RectTransform& bRect = RectTransform::Of(b.GetGameObject());
    journal.Watch(b);
    RectTransform& label = RectTransform::Create(bRect, "Label");
    label.Stretch();
    label.GetGameObject().AddComponent<UiText>().SetText("Play");
    // An icon inside the button that catches touches forwards them up to the button.
    RectTransform& icon = f.Box(bRect, "Icon", {100, 0}, {40, 40});
    // The first tap passes through the label's text to the button's own image. The second meets
    // the icon, which spans x from 80 to 120 and is what the raycast below names.
    f.Tap(At(0, 0));
    f.Tap(At(100, 0));
    EXPECT_EQ(journal.Joined(), "B.down B.up B.click B.down B.up B.click");
    EXPECT_EQ(NameOf(f.ui.Raycast(At(100, 0))), icon.GetGameObject().Name());
}

TEST(Button, PressedLookTintsAndShrinksThenComesBack)
{
    UiFixture f;
    Button& b = MakeButton(f, *f.canvasRect, "B", {0, 0}, {200, 100});
    UiImage& image = *b.GetGameObject().GetComponent<UiImage>();
    SelectableLook look;
    look.pressedScale = 0.9f;
    look.scaleSeconds = 0.1f;
    b.SetLook(look);
    f.input.PointerDown(0, At(0, 0));
    // Half of the 0.1-second shrink: the scale is midway between 1 and 0.9, while the tint has
    // already changed in full.
    f.Frame(0.05f);
    EXPECT_EQ(image.Tint(), look.pressed);
    EXPECT_NEAR(b.GetTransform().LocalScale().x, 0.95f, 1e-4f);
    for (int i = 0; i < 5; ++i)
        f.Frame(0.05f);
    EXPECT_NEAR(b.GetTransform().LocalScale().x, 0.9f, 1e-4f);
    f.input.PointerUp(0, At(0, 0));
    for (int i = 0; i < 5; ++i)
        f.Frame(0.05f);
    EXPECT_EQ(image.Tint(), look.normal);
    // Compared exactly, unlike the steps before: the scale must end on 1 itself, so that repeated
    // presses leave no small error behind.
    EXPECT_EQ(b.GetTransform().LocalScale().x, 1.0f);
    b.SetInteractable(false);
    EXPECT_EQ(image.Tint(), look.disabled);
}

TEST(Button, ShrinkRunsOnRealTimeWhileTheGameIsPaused)
{
    UiFixture f;
    Button& b = MakeButton(f, *f.canvasRect, "B", {0, 0}, {200, 100});
    // Game time now stands still, and an animation run on it would never move. The ten frames
    // below give the shrink half a second of real time.
    f.time.SetTimeScale(0);
    f.input.PointerDown(0, At(0, 0));
    for (int i = 0; i < 10; ++i)
        f.Frame(0.05f);
    EXPECT_NEAR(b.GetTransform().LocalScale().x, b.Look().pressedScale, 1e-4f);
}

TEST(Button, ClickHandlerHidingThePanelStopsTheSecondFinger)
{
    // A click that closes its window must not let a second finger in the same frame press what was in it.
    UiFixture f;
    RectTransform& panel = f.Box(*f.canvasRect, "Panel", {0, 0}, {800, 800});
    Button& close = MakeButton(f, panel, "Close", {-150, 0}, {200, 100});
    Button& other = MakeButton(f, panel, "Other", {150, 0}, {200, 100});
    struct Hide
    {
        GameObject* panel;
        void operator()() { panel->SetActive(false); }
    } hide{&panel.GetGameObject()};
    close.OnClick().Add(Delegate<void()>::BindFunctor(&hide));
    Journal journal;
    journal.Watch(other);
    f.input.PointerDown(1, At(-150, 0));
    f.input.PointerUp(1, At(-150, 0));
    // All three pointer calls are handled by the same frame, and Other is still visible when this
    // finger goes down. The UI must therefore settle this press after the first finger's click has
    // hidden the panel.
    f.input.PointerDown(2, At(150, 0));
    f.Frame();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(journal.Joined(), "");
}

TEST(PointerArea, CatchesEveryPressOverItsArea)
{
    UiFixture f;
    RectTransform& full = RectTransform::Create(*f.canvasRect, "TapAnywhere");
    full.Stretch();
    PointerArea& area = full.GetGameObject().AddComponent<PointerArea>();
    struct Count
    {
        int downs = 0;
        void operator()(const PointerEvent&) { ++downs; }
    } count;
    area.OnDown().Add(Delegate<void(const PointerEvent&)>::BindFunctor(&count));
    // The taps land near opposite corners of the 1080 × 1920 canvas, 40 units from the side and 60
    // from the top or bottom, so only a fully stretched area catches both.
    f.Tap(At(-500, 900));
    f.Tap(At(500, -900));
    EXPECT_EQ(count.downs, 2);
    EXPECT_TRUE(f.input.IsOverUi(At(0, 0)));
    f.ui.BuildMeshes();
    EXPECT_EQ(f.ui.Meshes()[0].mesh.Vertices().size(), 0u) << "it draws nothing";
}

TEST(Button, AHeldPressSurvivesASceneReloadHarmlessly)
{
    UiFixture f;
    // Clears the fixture's own canvas away, with a frame to finish its removal, so that only the
    // builder's scene takes touches.
    f.scene.Destroy(f.canvasRect->GetGameObject());
    f.Frame();
    int clicks = 0;
    struct Count
    {
        int* n;
        void operator()() { ++*n; }
    } count{&clicks};
    // Runs for the load and again for the reload, each time putting a button in the same place,
    // bound to the same counter. A click on either the old or the new button would therefore show
    // in the count.
    f.scene.SetBuilder(
        [&](Scene& scene)
        {
            RectTransform& root = RectTransform::Create(scene, "Canvas");
            root.GetGameObject().AddComponent<Canvas>();
            RectTransform& b = RectTransform::Create(root, "Button");
            b.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
            b.GetGameObject().AddComponent<UiImage>();
            b.GetGameObject().AddComponent<Button>().OnClick().Add(Delegate<void()>::BindFunctor(&count));
        });
    f.scene.Load();
    f.input.PointerDown(0, At(0, 0));
    f.Frame();
    // The finger pressed the old button and will lift over the new one, which never had that
    // press, so neither may click.
    f.scene.ReloadScene();
    f.Frame(); // the old button goes at the end of this frame, while the finger is still down
    f.input.PointerUp(0, At(0, 0));
    f.Frame();
    EXPECT_EQ(clicks, 0) << "a press on the old scene does not click the new one";
    f.Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}
