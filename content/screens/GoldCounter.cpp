/*
 * Builds the level's gold display on two canvases: a counter pill over the purse's gold pill, and
 * the lost-level offer with its decline button. One gold view on the offer's holder drives both,
 * through a parts structure that the counter and offer builders each fill in. The structure is
 * handed over only at the end, once the player has been looked up and the offer's objects have
 * been switched off.
 */
#include "content/screens/GoldCounter.h"

#include "content/screens/Currencies.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ShowWhilePlaying.h"
#include "game/economy/GoldHolderView.h"
#include "game/level/flow/CurrenciesTween.h"
#include "game/player/Player.h"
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
// The counter lies exactly over the purse's gold pill (top left), so play shows one gold number.
constexpr float pillWidth = 300, pillHeight = 96, pillMargin = 30;
const Color gold = Color::Hex(0xFFCC33);
const Color rim = Color::Hex(0xC98A12);

// A gold coin badge of `size` reference units centred at `at` in `parent`.
RectTransform& CoinBadge(UiFactory& ui, RectTransform& parent, Vector2 anchor, Vector2 at, float size)
{
    RectTransform& coin = ui.Element(parent, "Coin");
    // One anchor point is used for both corners, so the badge keeps its size whatever the parent's
    // size.
    coin.Place(anchor, anchor, {0.5f, 0.5f}, at, {size, size});
    UiImage& disc = coin.GetGameObject().AddComponent<UiImage>();
    disc.SetShape(ImageShape::Ellipse);
    disc.SetColor(gold);
    disc.SetGradientBottom(gold.Shade(0.8f));
    disc.SetBorder(5, rim);
    disc.SetRaycastTarget(false);
    RectTransform& ring = ui.Element(coin, "Ring");
    // The inset grows with the badge: 78 units give a ring 15.6 in from the edge, 170 units give
    // 34.
    ring.Stretch(size * 0.2f);
    UiImage& inner = ring.GetGameObject().AddComponent<UiImage>();
    inner.SetShape(ImageShape::Ellipse);
    // Zero alpha leaves the fill clear, so just the border is seen as a ring over the disc.
    inner.SetColor(Color::Hex(0xFFF2A8, 0.0f));
    inner.SetBorder(4, rim);
    inner.SetRaycastTarget(false);
    return coin;
}

// The counter: a pill over the purse's gold pill, the coin badge on its left and the number beside it.
RectTransform& Counter(UiFactory& ui, RectTransform& holder, GoldHolderView::Parts& parts)
{
    RectTransform& pill = ui.Element(holder, "Level Gold");
    // Position and size repeat the purse bar's offset of 30 and its 300 by 96 pill. Those
    // constants live in another file, so a change there has to be made here too or the purse's
    // pill will show at the edges.
    pill.Place({0, 1}, {0, 1}, {0, 1}, {pillMargin, -pillMargin}, {pillWidth, pillHeight});
    UiImage& back = pill.GetGameObject().AddComponent<UiImage>();
    // Opaque, unlike other panels: a shorter number would let the purse's longer one show through.
    back.SetColor(ui.Style().panel.WithAlpha(1.0f));
    back.SetCornerRadius(pillHeight / 2);
    back.SetBorder(ui.Style().borderWidth, ui.Style().panelBorder);
    back.SetShadow(ui.Style().shadow);
    back.SetRaycastTarget(false);
    // The coin's centre is 48 units in, half the pill's height, which leaves an even 9 units
    // around a 78-unit coin.
    parts.goldContainer = &CoinBadge(ui, pill, {0, 0.5f}, {pillHeight / 2, 0}, 78);
    UiText& amount = ui.Label(pill, "Amount", "0", TextRole::Button);
    // The box is 300 - 96 - 36 = 168 wide and centred 52 right of the middle, so it runs from 118
    // to 286; the coin ends at 87.
    amount.GetRectTransform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {pillHeight / 2 + 4, 0},
                                    {-pillHeight - 36, -12});
    amount.SetAlignment(Alignment::MiddleLeft);
    amount.SetColor(gold);
    amount.SetBestFit(true, 30, 52);
    amount.SetRaycastTarget(false);
    parts.goldText = &amount;
    return pill;
}

// The lost-level offer: a panel with its title, the amount on a big coin, the advertisement button and
// the decline prompt under it.
void Offer(UiFactory& ui, RectTransform& holder, GoldHolderView::Parts& parts, GoldHolderView& view)
{
    UiImage& panel = ui.Panel(holder, "Gold Offer");
    RectTransform& rect = panel.GetRectTransform();
    rect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {860, 760});
    UiText& title = LocalisedLabel(ui, rect, "Title", "gold_offer_title", TextRole::Title);
    title.GetRectTransform().Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-80, 110});
    title.SetAlignment(Alignment::MiddleCenter);
    title.SetBestFit(true, 48, 84);
    // The big coin spans -255 to -85 from the panel's centre, and the amount beside it starts at
    // -60, a gap of 25.
    CoinBadge(ui, rect, {0.5f, 0.5f}, {-170, 40}, 170);
    UiText& amount = ui.Label(rect, "Amount", "0", TextRole::Title);
    amount.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-60, 40}, {420, 140});
    amount.SetAlignment(Alignment::MiddleLeft);
    amount.SetColor(gold);
    amount.SetBestFit(true, 48, 110);
    amount.SetRaycastTarget(false);
    parts.bonusText = &amount;
    auto get = ui.Button(rect, "Get", "", ButtonKind::Primary);
    get.rect->Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {560, 140});
    if (get.label)
        get.label->GetGameObject().AddComponent<TextLocalization>().SetId("gold_offer_get", *get.label);
    get.button->OnClick().Add<&GoldHolderView::GetBonusByAd>(&view);
    parts.getBonus = get.button;
    parts.offerPanel = &panel.GetGameObject();

    // The decline button is a child of the holder, not of the panel, so it stays independent of
    // the panel's active state and is passed to the view as a separate object. Its top is at -360,
    // 60 units below the panel's bottom edge at 80 - 380 = -300.
    auto no = ui.Button(holder, "No Thanks", "", ButtonKind::Secondary);
    no.rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, -360}, {440, 110});
    if (no.label) no.label->GetGameObject().AddComponent<TextLocalization>().SetId("no_thanks", *no.label);
    no.button->OnClick().Add<&GoldHolderView::Decline>(&view);
    parts.noThanx = &no.rect->GetGameObject();
}
} // namespace

GoldHolderView& GoldCounter::Build(Scene& scene, CurrenciesVaultView* purse, CurrenciesTween* pills)
{
    UiFactory ui(scene);
    RectTransform& canvas = ui.OverlayCanvas(CanvasName, 11).GetRectTransform();
    RectTransform& holder = ui.Element(canvas, "Gold");
    holder.Stretch();
    auto& view = holder.GetGameObject().AddComponent<GoldHolderView>();
    GoldHolderView::Parts parts;
    // The counter lies over the purse's gold pill, so its canvas sits just above the purse's.
    RectTransform& counterCanvas =
        ui.OverlayCanvas(CounterCanvasName, Currencies::SortOrder + 1).GetRectTransform();
    RectTransform& counterHolder = ui.Element(counterCanvas, "Counter");
    counterHolder.Stretch();
    RectTransform& pill = Counter(ui, counterHolder, parts);
    // The tween needs the finished pill, so this follows the counter's building; without a tween
    // the counter simply keeps its place.
    if (pills) pills->SetGoldCounter(pill);
    // The component sits on the holder rather than on the pill it is given, so switching the pill
    // off leaves the component's own object active.
    auto& show = counterHolder.GetGameObject().AddComponent<ShowWhilePlaying>();
    show.SetPanel(pill.GetGameObject());
    show.SetPurse(purse);
    Offer(ui, holder, parts, view);
    // The scene is searched once, here, so the player has to be built before this call; otherwise
    // the view gets no player transform from it.
    if (const Player* player = scene.FindObjectOfType<Player>(true))
        parts.player = &player->GetGameObject().GetTransform();
    // Both objects have to be switched off separately, since neither is the other's parent.
    parts.offerPanel->SetActive(false);
    parts.noThanx->SetActive(false);
    view.SetParts(parts);
    return view;
}

} // namespace Veltmoor::Screens
