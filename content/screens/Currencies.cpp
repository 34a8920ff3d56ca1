#include "content/screens/Currencies.h"

#include "game/economy/CurrenciesVaultView.h"
#include "game/level/flow/CurrenciesTween.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
constexpr float pillWidth = 300, pillHeight = 96, gap = 24;
constexpr float barLeft = 30, barTop = 30;
constexpr float step = pillWidth + gap;
// Above the top edge, with room for the pill's shadow.
constexpr float hiddenY = barTop + pillHeight + 40;
constexpr float moveSeconds = 0.35f;

// The pills' places along the bar (the top-left corner of the screen). On the main screen they stand in a
// row; in the shop gold and crystals stand centred (lives, which take the crystals' shop place, wait
// under the crystals, drawn first); off screen they wait above their main places.
constexpr float shopLeft = 540 - barLeft - step + gap / 2;
const CurrencyTweenSettings goldSettings{{0, 0}, {shopLeft, 0}, {0, hiddenY}, moveSeconds};
const CurrencyTweenSettings crystalsSettings{{step, 0}, {shopLeft + step, 0}, {step, hiddenY}, moveSeconds};
const CurrencyTweenSettings livesSettings{
    {2 * step, 0}, {shopLeft + step, 0}, {2 * step, hiddenY}, moveSeconds};

// A pill at `at` along the top-left with a round badge holding `glyph` (empty: a plain coin) and the
// amount's text, which it returns with the pill.
struct PillParts
{
    RectTransform* pill;
    UiText* amount;
};

PillParts Pill(UiFactory& ui, RectTransform& bar, const char* name, Vector2 at, Color badge, Color rim,
               const char* glyph, Color amount)
{
    RectTransform& pill = ui.Element(bar, name);
    pill.Place({0, 1}, {0, 1}, {0, 1}, at, {pillWidth, pillHeight});
    UiImage& back = pill.GetGameObject().AddComponent<UiImage>();
    back.SetColor(ui.Style().panel);
    back.SetCornerRadius(pillHeight / 2);
    back.SetBorder(ui.Style().borderWidth, ui.Style().panelBorder);
    back.SetShadow(ui.Style().shadow);

    RectTransform& coin = ui.Element(pill, "Icon");
    coin.Place({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {pillHeight / 2, 0}, {78, 78});
    UiImage& disc = coin.GetGameObject().AddComponent<UiImage>();
    disc.SetShape(ImageShape::Ellipse);
    disc.SetColor(badge);
    disc.SetGradientBottom(badge.Shade(0.8f));
    disc.SetBorder(5, rim);
    disc.SetRaycastTarget(false);
    if (glyph[0] != '\0')
    {
        UiText& mark = ui.Label(coin, "Glyph", glyph, TextRole::Button);
        mark.GetRectTransform().Stretch();
        mark.SetBestFit(false, 40, 40);
        mark.SetFontSize(40);
        mark.SetAlignment(Alignment::MiddleCenter);
        mark.SetRaycastTarget(false);
    }
    else
    {
        // The coin's inner ring.
        RectTransform& ring = ui.Element(coin, "Ring");
        ring.Stretch(16);
        UiImage& inner = ring.GetGameObject().AddComponent<UiImage>();
        inner.SetShape(ImageShape::Ellipse);
        inner.SetColor(Color::Hex(0xFFF2A8, 0.0f));
        inner.SetBorder(4, rim);
        inner.SetRaycastTarget(false);
    }

    UiText& text = ui.Label(pill, "Amount", "0", TextRole::Button);
    text.GetRectTransform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {pillHeight / 2 + 4, 0},
                                  {-pillHeight - 36, -12});
    text.SetAlignment(Alignment::MiddleLeft);
    text.SetColor(amount);
    text.SetBestFit(true, 30, 52);
    text.SetRaycastTarget(false);
    return {&pill, &text};
}
} // namespace

Currencies::Widgets Currencies::Build(Scene& scene)
{
    UiFactory ui(scene);
    RectTransform& canvas = ui.OverlayCanvas(CanvasName, SortOrder).GetRectTransform();
    RectTransform& bar = ui.Element(canvas, "Bar");
    bar.Place({0, 1}, {0, 1}, {0, 1}, {barLeft, -barTop}, {3 * pillWidth + 2 * gap, pillHeight});
    const PillParts gold = Pill(ui, bar, "Gold", goldSettings.mainPosition, Color::Hex(0xFFCC33),
                                Color::Hex(0xC98A12), "", Color::Hex(0xFFCC33));
    const PillParts lives = Pill(ui, bar, "Lives", livesSettings.mainPosition, Color::Hex(0xFF5A6E),
                                 Color::Hex(0xB8283C), "♥", Color::White());
    const PillParts crystals = Pill(ui, bar, "Crystals", crystalsSettings.mainPosition, Color::Hex(0x56D8FF),
                                    Color::Hex(0x2A7BD4), "◆", Color::Hex(0xC8F1FF));
    CurrenciesVaultView& view = bar.GetGameObject().AddComponent<CurrenciesVaultView>();
    view.SetTexts(gold.amount, {crystals.amount}, {lives.amount});
    CurrenciesTween& tween = bar.GetGameObject().AddComponent<CurrenciesTween>();
    tween.SetParts({.gold = {gold.pill, goldSettings},
                    .crystals = {crystals.pill, crystalsSettings},
                    .life = {lives.pill, livesSettings}});
    return {&view, &tween};
}

} // namespace Veltmoor::Screens
