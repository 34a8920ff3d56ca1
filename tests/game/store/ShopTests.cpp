// The shop window's parts: the texts of a pack tile, switching tabs (one OnOpened per opening, the marker
// under the open tab) and the shortcut that scrolls the currency tab to a section.
#include "game/store/FastPurchaseView.h"
#include "game/store/Pack.h"
#include "game/store/ShopView.h"
#include "game/store/ShopsView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{
using Platform::RectTransform;

TEST(PackTile, WritesThePriceAndTheContent)
{
    // An advertisement shows no number even when its price field holds one, here 30. Crystal
    // prices are written in their shortest form: 25 without decimals, 0.1f without the float's
    // extra digits and 100000 without an exponent.
    const struct
    {
        PurchaseCurrency currency;
        float price;
        const char* shown; // empty: the free label stands in
    } prices[] = {{PurchaseCurrency::Ads, 30, ""},
                  {PurchaseCurrency::Crystals, 25, "25"},
                  {PurchaseCurrency::Crystals, 2.5f, "2.5"},
                  {PurchaseCurrency::Crystals, 0.1f, "0.1"},
                  {PurchaseCurrency::Crystals, 100000, "100000"}};
    for (const auto& p : prices)
        EXPECT_EQ(Pack::PriceText({p.currency, "", p.price}), p.shown) << p.price;
    EXPECT_EQ(Pack::ReceivedText({ReceivedProduct::Life, "", 3}), "x3");
    EXPECT_EQ(Pack::ReceivedText({ReceivedProduct::Crystals, "", 25}), "x25");
}

struct Counter
{
    int count = 0;
    void Add() { ++count; }
};

// Builds a small shop by hand: the window holds the line, two tab buttons and their two pages, and
// the marker hangs under the line. The interface and tween systems are declared before the scene
// that gets their addresses, so they outlive it.
class ShopWindowTest : public ::testing::Test
{
protected:
    Platform::Time time;
    Platform::UiSystem ui;
    Platform::TweenManager tweens;
    Platform::Scene scene{time};
    RectTransform* canvas = nullptr;
    RectTransform* window = nullptr;
    RectTransform* line = nullptr;
    RectTransform* arrow = nullptr;
    std::vector<ShopView*> tabs;
    ShopsView* shops = nullptr;
    Counter opened, closed;
    std::vector<Platform::Connection> connections;

    ShopWindowTest()
    {
        ui.SetScreenSize({1080, 1920});
        scene.SetSystem<Platform::UiSystem>(&ui);
        scene.SetSystem<Platform::TweenManager>(&tweens);
        canvas = &RectTransform::Create(scene, "Canvas");
        canvas->GetGameObject().AddComponent<Platform::Canvas>();
        window = &Box(*canvas, "Window", {0, 0}, {1080, 1920});
        line = &Box(*window, "Line", {0, 600}, {1080, 10});
        arrow = &Box(*line, "Arrow", {0, 12}, {40, 40});
        for (int i = 0; i < 2; ++i)
        {
            // The buttons stand 250 to the left and right of the centre, so the marker's position
            // tells which tab it is under.
            RectTransform& tab =
                Box(*window, "Tab" + std::to_string(i), {i == 0 ? -250.0f : 250.0f, 700}, {300, 100});
            RectTransform& page = Box(*window, "Page" + std::to_string(i), {0, 0}, {1000, 1000});
            // Pages start hidden, and so does the window below; a test that finds one active knows
            // that opening the tab did it.
            page.GetGameObject().SetActive(false);
            ShopView& view = tab.GetGameObject().AddComponent<ShopView>();
            view.SetParts({.lineColor = Platform::Color::Hex(i == 0 ? 0x56D8FF : 0xFF5A6E),
                           .backgroundColor = Platform::Color::Hex(i == 0 ? 0x12172B : 0x2B1220),
                           .sectionWindow = &page.GetGameObject(),
                           .openSectionRect = &tab});
            tabs.push_back(&view);
        }
        window->GetGameObject().SetActive(false);
        // The shops view sits on the canvas and not in the window, so hiding the window does not
        // switch off the component that has to open it again.
        shops = &canvas->GetGameObject().AddComponent<ShopsView>();
        shops->SetParts({.shopViews = tabs,
                         .shopWindow = &window->GetGameObject(),
                         .line = line->GetGameObject().GetComponent<Platform::UiImage>(),
                         .background = window->GetGameObject().GetComponent<Platform::UiImage>(),
                         .selectedArrow = arrow,
                         .selectedArrowIcon = arrow->GetGameObject().GetComponent<Platform::UiImage>()});
        connections.push_back(shops->OnOpened().Connect<&Counter::Add>(&opened));
        connections.push_back(shops->OnClosed().Connect<&Counter::Add>(&closed));
        // A frame of no length lets the updates and the layout run once before a test reads
        // positions.
        Frame(0);
    }

    // Anchors and pivot are all in the middle, so `at` is the offset from the parent's centre. The
    // image is what `SetParts` later looks up on the line, the window and the marker.
    RectTransform& Box(RectTransform& parent, const std::string& name, Platform::Vector2 at,
                       Platform::Vector2 size)
    {
        RectTransform& rect = RectTransform::Create(parent, name);
        rect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        rect.GetGameObject().AddComponent<Platform::UiImage>();
        return rect;
    }
    // One frame by hand. The layout runs after the updates, routines and tweens, so what they
    // moved is laid out within the same frame.
    void Frame(float seconds)
    {
        time.BeginFrame(seconds);
        scene.RunUpdate();
        scene.RunLateUpdate();
        scene.RunRoutines();
        tweens.Update(time);
        ui.UpdateLayout();
        scene.FlushEndOfFrame();
    }
    // Reads the page's own flag, which does not depend on the window around it. That is why the
    // tests check the window separately.
    bool Shown(int tab) { return tabs[static_cast<std::size_t>(tab)]->Window()->ActiveSelf(); }
    // The marker and the tab buttons have different parents, so their anchored positions could not
    // be compared; `Position()` can.
    float ArrowX() { return arrow->GetTransform().Position().x; }
    float TabX(int tab)
    {
        return tabs[static_cast<std::size_t>(tab)]->OpenSectionRect()->GetTransform().Position().x;
    }
};

TEST_F(ShopWindowTest, TabsSwapInsideTheOpenWindowWhichOpensAndClosesOnce)
{
    tabs[0]->Open();
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(opened.count, 1);
    EXPECT_NEAR(ArrowX(), TabX(0), 1e-3f) << "the marker sits under the open tab";

    // Opening the tab that is already open and then switching to the other must both leave the
    // count of openings at 1.
    tabs[0]->Open();
    tabs[1]->Open();
    EXPECT_EQ(opened.count, 1) << "another tab of the open window raises no second opening";
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(shops->OpenedShop(), tabs[1]);
    EXPECT_NEAR(ArrowX(), TabX(1), 1e-3f);
    EXPECT_EQ(arrow->GetTransform().Parent(), &line->GetTransform()) << "the marker goes back under the line";

    // Closing hides the open page as well as the window, and raises one close.
    shops->CloseShopWindow();
    EXPECT_EQ(closed.count, 1);
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(1));
    // Tab 1 was also the last one open. Repeating an open tab raises nothing, but after a close
    // the same tab has to count as a new opening.
    tabs[1]->Open();
    EXPECT_EQ(opened.count, 2) << "the same tab opens the window again after a close";
}

TEST_F(ShopWindowTest, TheOpenTabsButtonRisesAndComesBackWhenAnotherOpens)
{
    // The resting height is read before the first opening, while the button has not yet moved.
    const float rest = tabs[0]->OpenSectionRect()->AnchoredPosition().y;
    tabs[0]->Open();
    // 30 frames of 0.02 s give the move 0.6 s to finish; the button should then stand 20 above its
    // rest.
    for (int i = 0; i < 30; ++i)
        Frame(0.02f);
    EXPECT_NEAR(tabs[0]->OpenSectionRect()->AnchoredPosition().y, rest + 20, 1e-3f);
    tabs[1]->Open();
    for (int i = 0; i < 30; ++i)
        Frame(0.02f);
    EXPECT_NEAR(tabs[0]->OpenSectionRect()->AnchoredPosition().y, rest, 1e-3f);
}

// A 400-tall list of ten 100-tall rows: the shortcut brings row 7 to the middle.
TEST_F(ShopWindowTest, TheShortcutOpensTheTabAndEndsItsScrollOnTheSectionInItsTime)
{
    // The list is placed inside tab 0's page, so it is hidden until the shortcut opens that tab.
    RectTransform& viewport =
        Box(*tabs[0]->Window()->GetComponent<RectTransform>(), "Viewport", {0, 0}, {300, 400});
    RectTransform& content = RectTransform::Create(viewport, "Content");
    // Stretched across the viewport and hung from its top edge. Ten rows of 100 make it 1000 tall,
    // which leaves 1000 - 400 = 600 to scroll.
    content.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    content.GetGameObject().AddComponent<Platform::VerticalLayoutGroup>();
    std::vector<RectTransform*> rows;
    // The rows all start at the same place; the layout group stacks them.
    for (int i = 0; i < 10; ++i)
        rows.push_back(&Box(content, "Row" + std::to_string(i), {0, 0}, {300, 100}));
    auto& scroll = viewport.GetGameObject().AddComponent<Platform::ScrollView>();
    scroll.SetRects(viewport, content);
    auto& shortcut = canvas->GetGameObject().AddComponent<FastPurchaseView>();
    shortcut.SetParts({.shopsView = shops,
                       .donateShop = tabs[0],
                       .scrollRect = &scroll,
                       .scrollTime = 0.5f,
                       .gemsSection = rows[1],
                       .lifeSection = rows[7]});
    // Gives the list a frame before the shortcut is used. A normalized position of 1 is the top of
    // the list, so the scroll has the whole way from there to go.
    Frame(0.1f);
    ASSERT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);

    shortcut.OpenLifeSection();
    EXPECT_EQ(opened.count, 1);
    EXPECT_TRUE(Shown(0));
    // Row 7's centre is 750 down the content; centred in the 400 viewport the content stands 550 up of 600.
    const float target = 1.0f - 550.0f / 600.0f;
    // 0.2 s of the 0.5 s scroll time. The position must have left the top and still be short of
    // the target, which rules out a jump.
    for (int i = 0; i < 2; ++i)
        Frame(0.1f);
    const float midway = scroll.VerticalNormalizedPosition();
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, target + 0.01f) << "not there before its time";
    // Three more frames bring the total to 0.5 s, the moment the scroll is due to end. The target
    // is 1 - 550/600, about 0.083.
    for (int i = 0; i < 3; ++i)
        Frame(0.1f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), target, 1e-4f);
    // Half a second more with no input: neither the finished scroll nor the layout may move the
    // list away.
    for (int i = 0; i < 5; ++i)
        Frame(0.1f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), target, 1e-4f) << "and it stays";
}

} // namespace
} // namespace Veltmoor
