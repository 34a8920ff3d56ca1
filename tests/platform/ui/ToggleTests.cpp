/*
 * Drives toggles on a UiFixture canvas, by taps at the screen centre and by calls in code, and
 * checks the state, the look shown and the notifications. Values records what a toggle reports, so
 * tests compare the whole sequence and an extra or missing call fails.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
struct Values
{
    std::vector<bool> seen;
    void operator()(bool on) { seen.push_back(on); }
};
} // namespace

TEST(Toggle, ClicksFlipItAndShowTheMatchingLook)
{
    UiFixture f;
    UiFactory factory(f.scene);
    auto sw = factory.Switch(*f.canvasRect, "Sound", true);
    Values values;
    sw.toggle->OnValueChanged().Add(Delegate<void(bool)>::BindFunctor(&values));
    GameObject* lit = &sw.rect->GetTransform().GetChild(0).GetGameObject();
    GameObject* dark = &sw.rect->GetTransform().GetChild(1).GetGameObject();
    ASSERT_TRUE(lit && dark);
    EXPECT_TRUE(lit->ActiveSelf());
    EXPECT_FALSE(dark->ActiveSelf());
    // Half of the fixture's default 1080 × 1920 screen; the switch must cover this point for the
    // taps to land.
    const Vector2 centre{540, 960};
    f.Tap(centre);
    EXPECT_FALSE(sw.toggle->IsOn());
    EXPECT_FALSE(lit->ActiveSelf());
    EXPECT_TRUE(dark->ActiveSelf());
    f.Tap(centre);
    EXPECT_EQ(values.seen, (std::vector<bool>{false, true}));
}

TEST(Toggle, SettingInCodeNotifiesOnlyOnChangeUnlessAskedNotTo)
{
    UiFixture f;
    RectTransform& rt = f.Box(*f.canvasRect, "Toggle", {0, 0}, {100, 60});
    Toggle& toggle = rt.GetGameObject().AddComponent<Toggle>();
    Values values;
    toggle.OnValueChanged().Add(Delegate<void(bool)>::BindFunctor(&values));
    // The new toggle is already off, so this call and the second true change nothing; only the
    // first true is recorded.
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(values.seen, (std::vector<bool>{true}));
    EXPECT_FALSE(toggle.IsOn());
}

TEST(Toggle, LockedGroupKeepsItStill)
{
    UiFixture f;
    RectTransform& rt = f.Box(*f.canvasRect, "Toggle", {0, 0}, {100, 60});
    Toggle& toggle = rt.GetGameObject().AddComponent<Toggle>();
    // The group sits on the canvas, the toggle's parent, so the lock has to reach down to
    // children.
    f.canvasRect->GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    f.Tap({540, 960});
    EXPECT_FALSE(toggle.IsOn());
}

TEST(Toggle, RefusesToSwitchItsOwnObject)
{
    UiFixture f;
    RectTransform& rt = f.Box(*f.canvasRect, "Toggle", {0, 0}, {100, 60});
    Toggle& toggle = rt.GetGameObject().AddComponent<Toggle>();
    // Hiding a look deactivates its object, so a toggle used as its own look could switch itself
    // off.
    toggle.SetVisuals(nullptr, &rt.GetGameObject());
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_TRUE(rt.GetGameObject().ActiveSelf());
}
