/*
 * Makes the offline pay offer from two sides. Register stores BuildCard under the template name,
 * and Build sets up the timer, a canvas and the view that is given that name and the canvas. Each
 * card is then built from an empty root by BuildCard, which ends by handing the amount text, both
 * buttons and the card's transform to OfflineRevenueInfo. The template must be registered before a
 * card is asked for by name.
 */
#include "content/screens/OfflineRevenue.h"

#include "content/screens/ScreenParts.h"
#include "game/economy/offline/OfflineRevenueInfo.h"
#include "game/economy/offline/OfflineTimer.h"
#include "game/economy/offline/OfflineTimerView.h"
#include "game/services/TextLocalization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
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
constexpr Vector2 middle{0.5f, 0.5f};
constexpr float cardWidth = 820, cardHeight = 760, buttonHeight = 140;

// A gold coin with a rim and an inner ring, as in the gold pill.
void Coin(UiFactory& ui, RectTransform& parent, Vector2 at, float size)
{
    // The rim, ring and shine are all fractions of the size, so the coin keeps its look at any
    // scale: at 120 the ring is about 74 across.
    const Color gold = ui.Style().gold;
    const Color rim = Color::Hex(0xC98A12);
    UiImage& disc = Shape(ui, parent, "Coin", at, {size, size}, gold, true);
    disc.SetGradientBottom(gold.Shade(0.8f));
    disc.SetBorder(size * 0.07f, rim);
    UiImage& ring = Shape(ui, disc.GetRectTransform(), "Ring", {0, 0}, {size * 0.62f, size * 0.62f},
                          Color::Hex(0xFFF2A8, 0.0f), true);
    // The ring's fill has zero alpha, so the border alone is seen and the disc's gradient shows
    // through.
    ring.SetBorder(size * 0.05f, rim);
    Shape(ui, disc.GetRectTransform(), "Shine", {-size * 0.18f, size * 0.2f}, {size * 0.2f, size * 0.13f},
          Color::Hex(0xFFFFFF, 0.6f), true);
}

// Wraps the button in a slot that carries the name and place. The button inside is always called
// Button, which gives paths such as Card/Take/Button; the path constants in the header spell these
// names out, so change both together.
UiFactory::ButtonParts CardButton(UiFactory& ui, RectTransform& card, const char* name, const char* id,
                                  ButtonKind kind, Vector2 at, float width)
{
    RectTransform& slot = ui.Element(card, name);
    slot.Place(middle, middle, middle, at, {width, buttonHeight});
    UiFactory::ButtonParts button = ui.Button(slot, "Button", "", kind);
    button.rect->Stretch();
    button.label->GetGameObject().AddComponent<TextLocalization>().SetId(id, *button.label);
    return button;
}

// Fills a fresh root with the whole card. The object names used here are part of the header's
// paths, Card, Amount and Text among them.
void BuildCard(GameObject& root)
{
    UiFactory ui(root.GetScene());
    RectTransform& veil = RectTransform::Of(root);
    veil.Stretch();
    // The dim catches every press: the card is answered before anything under it.
    root.AddComponent<UiImage>().SetColor(Color::Hex(0x0A0D18, 0.7f));

    UiImage& panel = ui.Panel(veil, "Card");
    // Opaque: the start area's words under a modal card would read through it.
    panel.SetColor(ui.Style().panel.WithAlpha(1.0f));
    RectTransform& card = panel.GetRectTransform();
    card.Place(middle, middle, middle, {0, 40}, {cardWidth, cardHeight});

    CentredLabel(ui, card, "Title", "offline_revenue_title", TextRole::Title, {0, 290}, {740, 110})
        .SetColor(ui.Style().gold);
    CentredLabel(ui, card, "Hint", "offline_revenue_hint", TextRole::Body, {0, 190}, {740, 90})
        .SetColor(ui.Style().textSecondary);

    // The amount in a sunken well with the coin before it.
    RectTransform& amount = ui.Element(card, "Amount");
    amount.Place(middle, middle, middle, {0, 30}, {560, 170});
    UiImage& well = amount.GetGameObject().AddComponent<UiImage>();
    well.SetColor(ui.Style().well);
    // Half of the well's height of 170, for fully round ends.
    well.SetCornerRadius(85);
    well.SetRaycastTarget(false);
    Coin(ui, amount, {-170, 0}, 120);
    // Made without a text id, as the number is written later. The box runs from -100 to 200 and
    // the coin ends at -110, so left alignment keeps the amount 10 from the coin whatever its
    // length.
    UiText& value = CentredLabel(ui, amount, "Text", nullptr, TextRole::Title, {50, 0}, {300, 130});
    value.SetAlignment(Alignment::MiddleLeft);
    value.SetColor(ui.Style().gold);

    // Doubling is the loud choice, taking plainly the quiet one beside it.
    UiFactory::ButtonParts doubling =
        CardButton(ui, card, "Double", "offline_revenue_double", ButtonKind::Primary, {180, -200}, 340);
    // Makes room for the badge. In a button 340 wide the label is 236 wide and centred 36 to the
    // right, so it runs from 88 to 324, while the badge runs from 14 to 82.
    doubling.label->GetRectTransform().Place({0, 0}, {1, 1}, middle, {36, 0}, {-104, -20});
    RectTransform& face = doubling.face->GetRectTransform();
    UiImage& badge = Shape(ui, face, "Play", {-122, 0}, {68, 68}, Color::Hex(0xFFFFFF, 0.95f), true);
    UiText& triangle =
        CentredLabel(ui, badge.GetRectTransform(), "Glyph", nullptr, TextRole::Button, {4, 0}, {68, 68});
    triangle.SetText("▶");
    triangle.SetColor(Color::Hex(0x2E9E57));
    // Both buttons are 340 wide with centres at 180 on either side, which leaves a gap of 20
    // between them and 60 to the card's edges.
    UiFactory::ButtonParts take =
        CardButton(ui, card, "Take", "offline_revenue_take", ButtonKind::Secondary, {-180, -200}, 340);

    // Comes last because the parts it takes must all exist. The transform handed over is the
    // card's and not the root's, so the dim behind is a separate matter.
    root.AddComponent<OfflineRevenueInfo>().SetParts(
        {&value, take.button, doubling.button, &card.GetGameObject().GetTransform()});
}
} // namespace

void OfflineRevenue::Register(Scene& scene)
{
    // Stores the function only; no card is built here.
    scene.RegisterTemplate(TemplateName, &BuildCard);
}

OfflineTimer& OfflineRevenue::Build(Scene& scene)
{
    // The timer has an object of its own, outside the canvas, so it does not depend on the canvas
    // or a card being active.
    OfflineTimer& timer = scene.CreateObject("Offline Timer").AddComponent<OfflineTimer>();
    UiFactory ui(scene);
    // Order 30 lies over the main screen's 10 and the play HUD's 5, and under the pause canvas at
    // 35.
    RectTransform& canvas = ui.OverlayCanvas(CanvasName, 30).GetRectTransform();
    canvas.GetGameObject().AddComponent<OfflineTimerView>().SetParts(
        {&timer, TemplateName, &canvas.GetGameObject()});
    return timer;
}

} // namespace Veltmoor::Screens
