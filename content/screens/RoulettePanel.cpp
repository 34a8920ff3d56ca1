#include "content/screens/RoulettePanel.h"

#include "content/screens/ScreenParts.h"
#include "game/level/flow/RouletteView.h"
#include "game/presentation/HideBeyondScreen.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
// Under the level-completed banner and over the turret, at the reference resolution.
constexpr Vector2 shown{0, -300};
constexpr Vector2 panelSize{780, 300};
const Color gold = Color::Hex(0xFFCC33);
const Color rim = Color::Hex(0xC98A12);
constexpr Vector2 middle{0.5f, 0.5f};
// The row of the gold and the multiplier, under the title.
constexpr float rowY = -30;

// The level's gold: a coin badge and the amount beside it, on the left of the panel's row.
UiText& GoldAmount(UiFactory& ui, RectTransform& panel)
{
    UiImage& coin = Shape(ui, panel, "Coin", {-290, rowY}, {110, 110}, gold, true);
    coin.SetGradientBottom(gold.Shade(0.8f));
    coin.SetBorder(6, rim);
    UiImage& ring =
        Shape(ui, coin.GetRectTransform(), "Ring", {0, 0}, {66, 66}, Color::Hex(0xFFF2A8, 0.0f), true);
    ring.SetBorder(5, rim);

    UiText& amount = ui.Label(panel, "Gold", "0", TextRole::Title);
    amount.GetRectTransform().Place(middle, middle, {0, 0.5f}, {-215, rowY}, {300, 120});
    amount.SetAlignment(Alignment::MiddleLeft);
    amount.SetColor(gold);
    amount.SetBestFit(true, 44, 84);
    amount.SetRaycastTarget(false);
    return amount;
}

// The multiplier on a gold plate at the right of the row.
UiText& Multiplier(UiFactory& ui, RectTransform& panel)
{
    UiImage& plate = Shape(ui, panel, "Plate", {220, rowY}, {230, 150}, gold, false, 30);
    plate.SetGradientBottom(gold.Shade(0.82f));
    plate.SetBorder(5, rim);
    UiText& text = ui.Label(panel, "Multiplier", "X1", TextRole::Title);
    text.GetRectTransform().Place(middle, middle, middle, {220, rowY}, {210, 130});
    text.SetAlignment(Alignment::MiddleCenter);
    text.SetColor(ui.Style().textOnGold);
    text.SetBestFit(false, 96, 96);
    text.SetFontSize(96);
    text.SetRaycastTarget(false);
    return text;
}
} // namespace

RouletteView& RoulettePanel::Build(Scene& scene, WinGameView& win)
{
    UiFactory ui(scene);
    // Over the level-end screen, as the small-cannon reward before it.
    RectTransform& root = ui.OverlayCanvas(CanvasName, 30).GetRectTransform();
    // The slide has no size, so turning its pivot toward an edge (which the slide does for each
    // direction) moves nothing; its offset carries the panel's half width off screen.
    RectTransform& slideRect = ui.Element(root, "Slide");
    slideRect.Place(middle, middle, middle, shown, {0, 0});
    CanvasGroup& group = slideRect.GetGameObject().AddComponent<CanvasGroup>();
    auto& slide = slideRect.GetGameObject().AddComponent<HideBeyondScreen>();
    slide.SetSettings({.direction = Direction::LEFT, .offset = panelSize.x / 2 + 40});

    UiImage& panel = ui.Panel(slideRect, "Panel");
    RectTransform& rect = panel.GetRectTransform();
    rect.Place(middle, middle, middle, {0, 0}, panelSize);
    panel.SetRaycastTarget(false);
    UiText& title = LocalisedLabel(ui, rect, "Title", "roulette_title", TextRole::Body);
    title.GetRectTransform().Place(middle, middle, middle, {0, 100}, {720, 60});
    title.SetAlignment(Alignment::MiddleCenter);
    title.SetColor(ui.Style().textSecondary);

    RouletteView::Parts parts;
    parts.winGameView = &win;
    parts.hideBeyondScreen = &slide;
    parts.group = &group;
    parts.goldOnLevel = &GoldAmount(ui, rect);
    parts.rouletteMultiplier = &Multiplier(ui, rect);
    parts.showHideDuration = 0.45f;
    parts.delayBeforeHide = 1.2f;
    if (const AudioSystem* audio = scene.GetSystem<AudioSystem>())
        if (audio->Clips().Contains("roulette_spin"))
            parts.showClips = {audio->Clips().Find("roulette_spin")};

    RouletteView& view = root.GetGameObject().AddComponent<RouletteView>();
    view.SetParts(std::move(parts));
    return view;
}

} // namespace Veltmoor::Screens
