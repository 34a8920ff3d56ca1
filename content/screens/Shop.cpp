/*
 * Builds the shop's corner button, its hidden window and the plus buttons on the currency pills,
 * then wires them to the views that run the shop. Small helpers draw the icons, tiles and list
 * sections from plain shapes. The sections collect their tiles in one vector, which must be full
 * before the donate view receives it. Views tied to the tab sit inside the window, while those
 * needed when it is closed sit on the canvas. The window and its section are switched off once
 * their parts are connected.
 */
#include "content/screens/Shop.h"

#include "content/screens/Currencies.h"
#include "content/screens/ScreenParts.h"
#include "game/balance/PackId.h"
#include "game/services/TextLocalization.h"
#include "game/store/DonateShopFlares.h"
#include "game/store/DonateView.h"
#include "game/store/FastPurchaseView.h"
#include "game/store/Pack.h"
#include "game/store/PrivacyPolicyClickableText.h"
#include "game/store/ShopView.h"
#include "game/store/ShopsView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
// Anchor and pivot points as fractions of a rectangle, with y growing upwards, so offsets down
// from a top anchor are negative.
constexpr Vector2 centre{0.5f, 0.5f}, top{0.5f, 1}, left{0, 0.5f}, right{1, 0.5f};
constexpr float cornerWidth = 200, cornerHeight = 88, margin = 30, cornerTop = 30 + 96 + 18;
// Section adds these up for its height and steps its tiles by the same values, so a change here
// moves both together.
constexpr float tileHeight = 400, headerHeight = 96, rowGap = 24;
// The window leaves the top band free for the currency pills, which stay in view over the shop.
constexpr float pillBand = Currencies::BandHeight, tabsTop = 300, lineY = -414, sectionsTop = 440;
const char* const PrivacyPolicyUrl = "https://veltmoor.example/privacy";
const UiStyle style;

const Color crystal = Color::Hex(0x56D8FF), crystalRim = Color::Hex(0x2A7BD4);
const Color life = Color::Hex(0xFF5A6E), lifeRim = Color::Hex(0xB8283C);
const Color goldRim = Color::Hex(0xC98A12);
const Color adColour = Color::Hex(0x8B5CF6);
const Color windowColour = Color::Hex(0x12172B), lineColour = Color::Hex(0x56D8FF);

// A cut gem: a turned square with a lighter upper facet and a glint.
GameObject& Gem(UiFactory& ui, RectTransform& parent, Vector2 at, float size)
{
    // An unturned holder, so the gem can be placed, shown or hidden as one object while only the
    // parts inside are rotated.
    RectTransform& gem = ui.Element(parent, "Gem");
    gem.Place(centre, centre, centre, at, {size, size});
    // Turned by 45 degrees, a square of 0.7 has a diagonal of about 0.99, so the gem just fills
    // its box: at size 220 the side is 154 and the diagonal about 218.
    UiImage& body = Shape(ui, gem, "Body", {0, 0}, {size * 0.7f, size * 0.7f}, crystal, false, size * 0.08f);
    body.SetGradientBottom(crystalRim);
    body.SetBorder(size * 0.04f, crystalRim);
    body.GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, 45});
    UiImage& facet = Shape(ui, gem, "Facet", {0, size * 0.1f}, {size * 0.32f, size * 0.32f},
                           Color::Hex(0xC8F1FF, 0.8f), false, size * 0.04f);
    facet.GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, 45});
    Shape(ui, gem, "Glint", {-size * 0.16f, size * 0.2f}, {size * 0.1f, size * 0.1f}, Color::White(), true);
    return gem.GetGameObject();
}

// A gold coin with its inner ring.
GameObject& Coin(UiFactory& ui, RectTransform& parent, Vector2 at, float size)
{
    UiImage& coin = Shape(ui, parent, "Coin", at, {size, size}, style.gold, true);
    coin.SetGradientBottom(style.gold.Shade(0.8f));
    coin.SetBorder(size * 0.06f, goldRim);
    // The fill has zero alpha, so only the border is drawn and the coin's gradient shows through
    // the middle.
    UiImage& ring = Shape(ui, coin.GetRectTransform(), "Ring", {0, 0}, {size * 0.62f, size * 0.62f},
                          Color::Hex(0xFFF2A8, 0.0f), true);
    ring.SetBorder(size * 0.05f, goldRim);
    return coin.GetGameObject();
}

// The advertisement's badge: a screen with a play mark.
GameObject& AdBadge(UiFactory& ui, RectTransform& parent, Vector2 at, float size)
{
    UiImage& screen = Shape(ui, parent, "Ad", at, {size, size * 0.74f}, Color::White(), false, size * 0.16f);
    UiText& play = ui.Label(screen.GetRectTransform(), "Play", "▶", TextRole::Button);
    play.GetRectTransform().Stretch();
    // With best fit off the mark keeps a fixed size of half the badge's width, for example 35 on a
    // badge of 70.
    play.SetBestFit(false, size * 0.5f, size * 0.5f);
    play.SetFontSize(size * 0.5f);
    play.SetAlignment(Alignment::MiddleCenter);
    play.SetColor(adColour);
    play.SetRaycastTarget(false);
    return screen.GetGameObject();
}

// A pack tile: the content's picture in a round well, its name and amount, and the price pill.
Pack& Tile(UiFactory& ui, RectTransform& section, PackId id, float y, const char* nameId, bool lives)
{
    // The name is looked up by the enum's value, so the table has to stay in step with PackId. It
    // also becomes part of the tile's object path, which is what a press by path relies on.
    RectTransform& rect = ui.Element(section, PackIdNames[static_cast<std::size_t>(id)].data());
    // Spans the section's width and hangs from its top edge; y is the tile's upper edge and so is
    // negative.
    rect.Place({0, 1}, {1, 1}, top, {0, y}, {0, tileHeight});
    UiImage& face = rect.GetGameObject().AddComponent<UiImage>();
    face.SetColor(style.panel);
    face.SetCornerRadius(36);
    face.SetBorder(style.borderWidth, style.panelBorder);
    face.SetShadow(style.shadow);
    Button& button = rect.GetGameObject().AddComponent<Button>();
    // The whole tile is the button, not just the price pill, and its face is the graphic that
    // answers to the press.
    button.SetTargetGraphic(&face);

    const Color tint = lives ? Color::Hex(0x3A1A2C) : Color::Hex(0x16304F);
    UiImage& well = Shape(ui, rect, "Well", {0, 0}, {300, 300}, tint, true);
    // Replaces the centred placement Shape gave it. With its centre at 190 the well covers 40 to
    // 340 from the left, and the texts start at 370.
    well.GetRectTransform().Place(left, left, centre, {190, 0}, {300, 300});
    well.SetBorder(6, lives ? lifeRim : crystalRim);
    RectTransform& w = well.GetRectTransform();
    // All three pictures are built on the same spot and handed to Pack together. They go over by
    // position, coin, gem, heart, so the order must not be changed on its own.
    const std::array<GameObject*, 3> icons = {&Coin(ui, w, {0, 0}, 190), &Gem(ui, w, {0, 0}, 220),
                                              &Heart(ui, w, {0, -6}, 200).GetGameObject()};

    UiText& name = LocalisedLabel(ui, rect, "Name", nameId, TextRole::Body);
    name.GetRectTransform().Place(left, left, left, {370, 70}, {300, 70});
    name.SetAlignment(Alignment::MiddleLeft);
    name.SetColor(style.textSecondary);
    // Left empty here; Pack receives it as the text for the amount, just as it receives the price
    // text below.
    UiText& amount = ui.Label(rect, "Amount", "", TextRole::Title);
    amount.GetRectTransform().Place(left, left, left, {370, -30}, {300, 120});
    amount.SetAlignment(Alignment::MiddleLeft);
    amount.SetColor(lives ? Color::White() : Color::Hex(0xC8F1FF));
    amount.SetRaycastTarget(false);

    UiImage& pill = Shape(ui, rect, "Price", {0, 0}, {300, 120}, style.primary, false, 60);
    // Covers 340 to 40 in from the right edge, and its upper edge lies on the tile's middle line.
    // The corner radius of 60 is half the height, which rounds the ends fully.
    pill.GetRectTransform().Place(right, right, right, {-40, -60}, {300, 120});
    pill.SetGradientBottom(style.primary.Shade(0.8f));
    pill.SetBorder(style.borderWidth, style.primary.Shade(style.borderShade));
    RectTransform& p = pill.GetRectTransform();
    // The badge and the gem share one place at the pill's left, as alternatives for Pack to choose
    // between. The gem ends at -100 + 42 = -58 and the price text starts at 42 - 95 = -53, so they
    // do not touch.
    GameObject& ad = AdBadge(ui, p, {-100, 0}, 70);
    GameObject& gem = Gem(ui, p, {-100, 0}, 84);
    UiText& price = ui.Label(p, "Amount", "", TextRole::Button);
    price.GetRectTransform().Place(centre, centre, centre, {42, 0}, {190, 100});
    price.SetAlignment(Alignment::MiddleCenter);
    price.SetBestFit(true, 30, 56);
    price.SetRaycastTarget(false);
    // Over the pill, with the hint above it: both show only for a pack had for an advertisement.
    RectTransform& freeGroup = ui.Element(rect, "Free");
    // One parent for both texts, so Pack needs a single object to show or hide them together.
    freeGroup.Stretch();
    UiText& free = LocalisedLabel(ui, freeGroup, "Label", "free", TextRole::Button);
    // Measured from the tile's right edge, not the pill's: it covers 240 to 60 in. The badge's
    // centre is 290 in and its near side 255, so the word clears it by 15.
    free.GetRectTransform().Place(right, right, centre, {-150, -60}, {180, 100});
    free.SetAlignment(Alignment::MiddleCenter);
    free.SetBestFit(true, 28, 40);
    UiText& watch = LocalisedLabel(ui, freeGroup, "Watch", "shop_watch_ad", TextRole::Small);
    watch.GetRectTransform().Place(right, right, centre, {-190, 50}, {290, 50});
    watch.SetAlignment(Alignment::MiddleCenter);
    watch.SetColor(style.textSecondary);

    Pack& pack = rect.GetGameObject().AddComponent<Pack>();
    pack.SetParts({.packId = id,
                   .priceText = &price,
                   .receivedText = &amount,
                   .freeLabel = &freeGroup.GetGameObject(),
                   .adsIcon = &ad,
                   .crystalsIcon = &gem,
                   .receivedIcons = icons,
                   .button = &button});
    return pack;
}

// One tile to build: the pack and the text id of its name. Name ids may repeat, as they do for the
// two life packs.
struct SectionPacks
{
    PackId id;
    const char* nameId;
};

// A titled block of the list holding its packs; its height is what the list lays out.
RectTransform& Section(UiFactory& ui, const UiFactory::ListParts& list, const char* name, const char* titleId,
                       bool lives, const std::vector<SectionPacks>& packs, std::vector<Pack*>& tiles)
{
    // Each tile brings its gap, the last one too: one pack gives 96 + 424 = 520 and two give 96 +
    // 848 = 944.
    const float height = headerHeight + static_cast<float>(packs.size()) * (tileHeight + rowGap);
    RectTransform& section = ui.Element(*list.content, name);
    section.SetSizeDelta({0, height});
    // The header and tiles are placed by hand, so the section has to state its own height for the
    // list to lay it out.
    section.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(height);
    RectTransform& header = ui.Element(section, "Header");
    header.Place({0, 1}, {1, 1}, top, {0, 0}, {0, headerHeight});
    RectTransform& badge = ui.Element(header, "Badge");
    badge.Place(left, left, centre, {50, 0}, {80, 80});
    if (lives)
        Heart(ui, badge, {0, 0}, 66);
    else
        Gem(ui, badge, {0, 0}, 80);
    UiText& title = LocalisedLabel(ui, header, "Title", titleId, TextRole::Title);
    title.GetRectTransform().Place(left, left, left, {100, 0}, {700, headerHeight});
    title.SetAlignment(Alignment::MiddleLeft);
    title.SetColor(lives ? life : crystal);
    // The first tile starts right under the header at -96 and the next at -96 - 424 = -520, in
    // step with the height worked out above.
    float y = -headerHeight;
    for (const SectionPacks& pack : packs)
    {
        // Appended, not replaced: the caller passes the same vector to each section, so the tiles
        // end up in the order the sections were built.
        tiles.push_back(&Tile(ui, section, pack.id, y, pack.nameId, lives));
        y -= tileHeight + rowGap;
    }
    return section;
}

// The privacy policy line at the list's end: the link's words take the click.
void Privacy(UiFactory& ui, const UiFactory::ListParts& list)
{
    constexpr float height = 120;
    RectTransform& row = ui.Element(*list.content, "Privacy");
    row.SetSizeDelta({0, height});
    row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(height);
    UiText& text = LocalisedLabel(ui, row, "Link", "shop_privacy", TextRole::Body);
    text.GetRectTransform().Place(centre, centre, centre, {0, 0}, {620, 80});
    text.SetAlignment(Alignment::MiddleCenter);
    text.SetColor(Color::Hex(0x8FB8FF));
    // Other texts here turn this off to let presses through to what lies beneath; this one has to
    // catch them itself.
    text.SetRaycastTarget(true);
    UiImage& underline =
        Shape(ui, text.GetRectTransform(), "Underline", {0, -30}, {460, 4}, Color::Hex(0x8FB8FF, 0.7f));
    // The line lies over the text, so it must not take the press meant for the link.
    underline.SetRaycastTarget(false);
    PointerArea& clicks = text.GetGameObject().AddComponent<PointerArea>();
    // The link's area is the text's own rectangle, so its size of 620 by 80 also sets how large
    // the target is.
    text.GetGameObject().AddComponent<PrivacyPolicyClickableText>().SetParts(
        &text, clicks, {{&text.GetRectTransform(), PrivacyPolicyUrl}});
}

// A round "+" at the right end of a currency pill; it rides with the pill wherever the pill goes.
Button* Plus(UiFactory& ui, RectTransform& bar, std::string_view pillName, Color colour, Color rim)
{
    // Looks through the bar's direct children only, and goes on after a match, so with two pills
    // of one name the later one counts.
    RectTransform* rect = nullptr;
    for (Transform* child : bar.GetTransform().Children())
        if (child->GetGameObject().Name() == pillName)
            rect = child->GetGameObject().GetComponent<RectTransform>();
    // Without such a pill no button is made and the caller gets null. The pills must therefore be
    // in the bar before the shop is built.
    if (!rect) return nullptr;
    UiFactory::ButtonParts plus = ui.Button(*rect, "Plus", "+", ButtonKind::Primary);
    // Made a child of the pill and tied to its right end, 12 in from the edge, so it needs no code
    // of its own to follow.
    plus.rect->Place(right, right, right, {-12, 0}, {72, 72});
    plus.face->SetShape(ImageShape::Ellipse);
    plus.face->SetColor(colour);
    plus.face->SetGradientBottom(rim);
    plus.face->SetBorder(4, Color::White());
    plus.label->SetBestFit(false, 56, 56);
    plus.label->SetFontSize(56);
    return plus.button;
}
} // namespace

// Expects the currency bar to hold its pills already. The returned view lives on the shop's
// canvas, as a component of it, so the caller does not own it.
ShopsView& Shop::Build(Scene& scene, RectTransform& section, MainMenuTween* header,
                       RectTransform& currencyBar)
{
    UiFactory ui(scene);
    // The corner button rides in `section`, so it leaves with the menu while a level is played.
    RectTransform& slot = ui.Element(section, "Shop Slot");
    slot.Stretch();
    UiFactory::ButtonParts open = ui.Button(slot, "Open", "", ButtonKind::Secondary);
    // The mirror of the Skins button on the left, level with the level pill.
    open.rect->Place({1, 1}, {1, 1}, {1, 1}, {-margin, -(cornerTop + 270)}, {cornerWidth, cornerHeight});
    open.label->GetGameObject().AddComponent<TextLocalization>().SetId("shop_title", *open.label);
    RectTransform& openStreak = Streak(ui, *open.rect);

    RectTransform& canvas = ui.OverlayCanvas(CanvasName, 29).GetRectTransform();
    RectTransform& window = ui.Element(canvas, "Shop Window");
    window.Stretch();
    window.GetGameObject().AddComponent<CanvasGroup>();
    // Below the band of the currency pills, which stay in view over the open shop.
    RectTransform& backdrop = ui.Element(window, "Backdrop");
    // Moved down by the band and made shorter by the same amount, so the lower edge stays at the
    // bottom of the screen and only the band is left open.
    backdrop.Place({0, 0}, {1, 1}, top, {0, -pillBand}, {0, -pillBand});
    UiImage& background = backdrop.GetGameObject().AddComponent<UiImage>();
    background.SetColor(windowColour);
    // Over the whole screen: a press in the band must not reach the playfield and start a level.
    ui.TapArea(window, "Tap Blocker");
    // From here on the parts are added after the tap blocker and so lie above it; a button created
    // before it would be covered.
    UiText& title = LocalisedLabel(ui, window, "Title", "shop_title", TextRole::Title);
    title.GetRectTransform().Place(top, top, top, {0, -170}, {700, 110});
    title.SetColor(style.gold);
    UiFactory::ButtonParts close = ui.Button(window, "Close", "✕", ButtonKind::Primary);
    close.rect->Place({1, 1}, {1, 1}, centre, {-80, -226}, {104, 104});

    // The tab row, and the line under it with the marker pointing at the open tab.
    RectTransform& tabs = ui.Element(window, "Tabs");
    // The rows below the title are stacked by fixed offsets: tabs from 300 to 400, the line from
    // 414 to 424, the sections from 440. Changing one height means moving the ones after it.
    tabs.Place({0, 1}, {1, 1}, top, {0, -tabsTop}, {0, 100});
    UiFactory::ButtonParts tab = ui.Button(tabs, "Currencies", "", ButtonKind::Secondary);
    tab.rect->Place(top, top, top, {0, 0}, {460, 100});
    tab.label->GetGameObject().AddComponent<TextLocalization>().SetId("shop_currencies", *tab.label);
    tab.label->SetBestFit(true, 26, 42);
    // The gradient goes first, so the plain colour set next fills the whole face.
    tab.face->ClearGradient();
    tab.face->SetColor(Color::Hex(0x1E4E8C));
    RectTransform& tabStreak = Streak(ui, *tab.rect);
    UiImage& line = Shape(ui, window, "Line", {0, 0}, {0, 10}, lineColour);
    line.GetRectTransform().Place({0, 1}, {1, 1}, top, {0, lineY}, {0, 10});
    // A square turned on its corner, centred 12 above the line's middle, so its upper tip reaches
    // over the foot of the tab. Its fill is the window's colour and hides the line behind it,
    // leaving the rim as a pointer.
    UiImage& arrow =
        Shape(ui, line.GetRectTransform(), "Selected", {0, 12}, {40, 40}, windowColour, false, 6);
    arrow.GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, 45});
    arrow.SetBorder(6, lineColour);

    RectTransform& sections = ui.Element(window, "Sections");
    // The width shrinks by 60, or 30 at each side. The height shrinks by the top offset and 30
    // more, which keeps the list 30 clear of the bottom.
    sections.Place({0, 0}, {1, 1}, top, {0, -sectionsTop}, {-60, -sectionsTop - 30});
    RectTransform& currencies = ui.Element(sections, "Currencies");
    currencies.Stretch();
    UiFactory::ListParts list = ui.ScrollList(currencies, "Packs", rowGap);
    list.rect->Stretch();
    // Filled by the two Section calls and then given to the donate view, so a section added later
    // belongs before that step.
    std::vector<Pack*> tiles;
    RectTransform& gems = Section(ui, list, "Crystals", "shop_crystals", false,
                                  {{PackId::CrystalsFree, "shop_crystals_pack"}}, tiles);
    RectTransform& lives =
        Section(ui, list, "Lives", "shop_lives", true,
                {{PackId::LifeFree, "shop_life_pack"}, {PackId::LifeSmall, "shop_life_pack"}}, tiles);
    Privacy(ui, list);

    DonateView& donate = currencies.GetGameObject().AddComponent<DonateView>();
    donate.SetParts(tiles, &tabStreak);
    ShopView& currencyTab = tabs.GetGameObject().AddComponent<ShopView>();
    // Both the corner button and the tab go to the same view, so either can lead to this section.
    currencyTab.SetParts({.lineColor = lineColour,
                          .backgroundColor = windowColour,
                          .sectionWindow = &currencies.GetGameObject(),
                          .openShop = open.button,
                          .openSection = tab.button,
                          .openSectionRect = tab.rect,
                          .offsetYTween = 14,
                          .durationTween = 0.15f});
    // Both levels start switched off, so showing the window alone does not show the packs; the
    // section has to be switched on as well.
    currencies.GetGameObject().SetActive(false);
    window.GetGameObject().SetActive(false);

    // On the canvas, which stays active, so the shines and the shortcuts work with the window hidden.
    ShopsView& shops = canvas.GetGameObject().AddComponent<ShopsView>();
    // The line, background and arrow are passed along because each tab view carries its own line
    // and background colours. A further tab would join the list of shop views.
    shops.SetParts({.mainMenuTween = header,
                    .shopViews = {&currencyTab},
                    .shopWindow = &window.GetGameObject(),
                    .closeShop = close.button,
                    .line = &line,
                    .background = &background,
                    .selectedArrow = &arrow.GetRectTransform(),
                    .selectedArrowIcon = &arrow});
    // The corner button shines with the tab, so an affordable pack shows from the main screen too.
    canvas.GetGameObject().AddComponent<DonateShopFlares>().SetParts(donate, {&openStreak});
    // Takes both sections and the scroll view, so a plus button can lead to its own part of the
    // list. Either button may be null when its pill was not found.
    canvas.GetGameObject().AddComponent<FastPurchaseView>().SetParts(
        {.shopsView = &shops,
         .donateShop = &currencyTab,
         .scrollRect = list.scroll,
         .scrollTime = 0.35f,
         .gemsSection = &gems,
         .lifeSection = &lives,
         .gemsPurchase = Plus(ui, currencyBar, "Crystals", crystal, crystalRim),
         .lifePurchase = Plus(ui, currencyBar, "Lives", life, lifeRim)});
    return shops;
}

} // namespace Veltmoor::Screens
