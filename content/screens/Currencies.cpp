#include "content/screens/Currencies.h"

#include "game/economy/CurrenciesVaultView.h"
#include "platform/scene/GameObject.h"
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

// A pill at `slot` along the top-left with a round badge holding `glyph` (empty: a plain coin) and the
// amount's text, which it returns.
UiText& Pill(UiFactory& ui, RectTransform& bar, const char* name, int slot, Color badge, Color rim,
             const char* glyph, Color amount)
{
    RectTransform& pill = ui.Element(bar, name);
    pill.Place({0, 1}, {0, 1}, {0, 1}, {slot * (pillWidth + gap), 0}, {pillWidth, pillHeight});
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
    return text;
}
} // namespace

CurrenciesVaultView& Currencies::Build(Scene& scene, RectTransform& canvas)
{
    UiFactory ui(scene);
    RectTransform& bar = ui.Element(canvas, "Currencies");
    bar.Place({0, 1}, {0, 1}, {0, 1}, {30, -30}, {3 * pillWidth + 2 * gap, pillHeight});
    UiText& gold =
        Pill(ui, bar, "Gold", 0, Color::Hex(0xFFCC33), Color::Hex(0xC98A12), "", Color::Hex(0xFFCC33));
    UiText& crystals =
        Pill(ui, bar, "Crystals", 1, Color::Hex(0x56D8FF), Color::Hex(0x2A7BD4), "◆", Color::Hex(0xC8F1FF));
    UiText& lives =
        Pill(ui, bar, "Lives", 2, Color::Hex(0xFF5A6E), Color::Hex(0xB8283C), "♥", Color::White());
    CurrenciesVaultView& view = bar.GetGameObject().AddComponent<CurrenciesVaultView>();
    view.SetTexts(&gold, {&crystals}, {&lives});
    return view;
}

} // namespace Veltmoor::Screens
