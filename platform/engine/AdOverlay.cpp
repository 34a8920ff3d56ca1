/*
 * Mirrors the state of the rewarded ads object onto a canvas and keeps no advertisement state of
 * its own beyond the number last shown. Create builds the whole tree once and leaves it hidden;
 * Update then reads a new AdPresentation at each call and sets visibility, close button and
 * countdown from it. Close only passes the tap on, so its result is seen through a later
 * Presentation().
 */
#include "platform/engine/AdOverlay.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/DesktopRewardedAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <cmath>
#include <string>

namespace Veltmoor::Platform
{

namespace
{
// Above every screen of the game.
constexpr int overlaySortOrder = 30000;

// Both anchors and the pivot are 0.5, so the block sits at the centre of `parent`. A radius of
// half the side makes a circle, as for the coin: 260 wide, radius 130.
UiImage& Block(UiFactory& ui, RectTransform& parent, const char* name, Color color, float radius,
               Vector2 size)
{
    RectTransform& rect = ui.Element(parent, name);
    rect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    UiImage& image = rect.GetGameObject().AddComponent<UiImage>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}
} // namespace

AdOverlay& AdOverlay::Create(Scene& scene, DesktopRewardedAds& ads)
{
    UiFactory ui(scene);
    Canvas& canvas = ui.OverlayCanvas("Advertisement", overlaySortOrder);
    GameObject& root = canvas.GetGameObject();
    scene.DontDestroyOnLoad(root);
    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.ads_ = &ads;

    RectTransform& screen = ui.Element(canvas.GetRectTransform(), "Screen");
    screen.Stretch();
    overlay.screen_ = &screen.GetGameObject();
    // The backdrop is a raycast target over the whole screen: every touch lands on the overlay.
    UiImage& backdrop = Block(ui, screen, "Backdrop", Color::Hex(0x0B0F1C, 0.97f), 0, {0, 0});
    backdrop.GetRectTransform().Stretch();
    backdrop.SetRaycastTarget(true);

    UiImage& card = ui.Panel(screen, "Card");
    card.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {860, 1100});
    RectTransform& cardRect = card.GetRectTransform();
    UiText& tag = ui.Label(cardRect, "Tag", "ADVERTISEMENT", TextRole::Small);
    tag.GetRectTransform().Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 50});
    UiText& title = ui.Label(cardRect, "Title", "Your ad could be here", TextRole::Title);
    title.GetRectTransform().Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -130}, {-100, 220});
    UiImage& art = Block(ui, cardRect, "Art", Color::Hex(0x3B82F6), 48, {420, 420});
    Block(ui, art.GetRectTransform(), "Coin", Color::Hex(0xFFCC33), 130, {260, 260});
    UiText& countdown = ui.Label(cardRect, "Countdown", "", TextRole::Body);
    countdown.GetRectTransform().Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {-80, 90});
    overlay.countdown_ = &countdown;

    auto close = ui.Button(screen, "Close", "\xE2\x9C\x95", ButtonKind::Secondary); // ✕
    close.rect->Place({1, 1}, {1, 1}, {1, 1}, {-40, -60}, {130, 130});
    close.button->OnClick().Add<&AdOverlay::Close>(&overlay);
    overlay.close_ = close.button;

    // Only the child is switched off. The component itself sits on the canvas root, so Update can
    // still switch the screen on.
    overlay.screen_->SetActive(false);
    return overlay;
}

void AdOverlay::Close()
{
    if (ads_) ads_->RequestClose();
}

void AdOverlay::Update()
{
    const AdPresentation now = ads_ ? ads_->Presentation() : AdPresentation{};
    if (screen_->ActiveSelf() != now.showing) screen_->SetActive(now.showing);
    if (!now.showing) return;
    close_->GetGameObject().SetActive(now.closeOffered);
    // Rounded up, so the count stays at 1 until the time has run out: 4.2 shows 5, 0.3 shows 1,
    // and 0 shows "Reward earned".
    const int seconds = static_cast<int>(std::ceil(now.secondsRemaining));
    // The text is rebuilt only when the whole second changes. The initial -1 differs from a first
    // count of zero or more, so the label, created empty, is filled at the first showing.
    if (seconds != shownSeconds_)
    {
        shownSeconds_ = seconds;
        countdown_->SetText(seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned");
    }
}

} // namespace Veltmoor::Platform
