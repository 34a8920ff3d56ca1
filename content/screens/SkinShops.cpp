/*
 * Assembles the skins window, its two pop-ups and the corner button from plain UI elements, then
 * hands pointers to them to the view components that run them. Register supplies the tile builders
 * by name; Build passes the same names to the shops and to the backgrounds view. Build works from
 * the inside out: pages and the buy window come before the shops that point to them, the shops
 * before the flares, and the SkinsWindow gets its collected parts last. No skin data is read here.
 */
#include "content/screens/SkinShops.h"

#include "content/screens/ScreenParts.h"
#include "game/cosmetics/BackgroundSkinInfo.h"
#include "game/cosmetics/BackgroundSkinView.h"
#include "game/cosmetics/BackgroundSkinsView.h"
#include "game/cosmetics/PurchasedSkinsShopView.h"
#include "game/cosmetics/ShopSkinsFlares.h"
#include "game/cosmetics/SkinBuyWindow.h"
#include "game/cosmetics/SkinShopView.h"
#include "game/cosmetics/SkinsWindow.h"
#include "game/services/TextLocalization.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <vector>

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
// Anchor points as fractions of the parent with y going up, so `top` is the middle of the upper
// edge.
constexpr Vector2 centre{0.5f, 0.5f}, top{0.5f, 1}, bottom{0.5f, 0};
// `cornerTop` comes to 144; Build adds 270 to it, which puts the corner button 414 units below the
// top of its slot.
constexpr float cornerWidth = 200, cornerHeight = 88, margin = 30, cornerTop = 30 + 96 + 18;
constexpr float panelWidth = 1000, panelHeight = 1600;
// The page's grid gives each tile its cell size, so the tile builders set none on their root.
// Their inner pictures are sized to suit: a background's 230 by 410 picture leaves 30 units at
// each side and 20 above and below in its 290 by 450 cell.
constexpr Vector2 skinCell{290, 330}, backgroundCell{290, 450};
const UiStyle style;

// Uses `anchor` for both anchors and for the pivot, so `at` is the distance from that point of the
// parent to the same point of the picture. With `top` and {0, -24}, the picture's upper edge lies
// 24 units below the parent's. The picture ignores touches, so that a tap on it reaches the button
// beneath.
UiImage& Picture(UiFactory& ui, RectTransform& parent, const char* name, Vector2 at, Vector2 size,
                 Vector2 anchor)
{
    RectTransform& rect = ui.Element(parent, name);
    rect.Place(anchor, anchor, anchor, at, size);
    UiImage& image = rect.GetGameObject().AddComponent<UiImage>();
    image.SetRaycastTarget(false);
    return image;
}

// A gold outline over the whole tile: the worn skin.
GameObject& Frame(UiFactory& ui, RectTransform& tile)
{
    RectTransform& rect = ui.Element(tile, "Frame");
    rect.Stretch(-6);
    UiImage& frame = rect.GetGameObject().AddComponent<UiImage>();
    frame.SetColor(Color::Clear());
    frame.SetCornerRadius(30);
    frame.SetBorder(8, style.gold);
    frame.SetRaycastTarget(false);
    return rect.GetGameObject();
}

// A red dot in the top right corner: something new waits here.
GameObject& Marker(UiFactory& ui, RectTransform& parent)
{
    UiImage& dot = Picture(ui, parent, "Marker", {-4, -4}, {34, 34}, {1, 1});
    // Moves the pivot from the corner to the middle, so the dot's centre lies 4 units inside the
    // parent's corner and the 34-unit dot overhangs the edge.
    dot.GetRectTransform().SetPivot({0.5f, 0.5f});
    dot.SetShape(ImageShape::Ellipse);
    dot.SetColor(Color::Hex(0xFF3B3B));
    dot.SetBorder(4, Color::White());
    return dot.GetGameObject();
}

// Adds the face to the tile's root, not to a child, so it fills the cell and can serve as the
// target graphic of the button on the same object.
UiImage& TileFace(GameObject& root, Color color)
{
    UiImage& face = root.AddComponent<UiImage>();
    face.SetColor(color);
    face.SetCornerRadius(26);
    face.SetBorder(4, style.panelBorder);
    face.SetShadow(style.shadow);
    return face;
}

// Template builder for one tile of a turret, shell or companion shop. It builds the locked and the
// owned look side by side and leaves the choice between them, the picture and the price to
// SkinShopView. The pointers handed over all lead into the tile's own tree, so they last as long
// as the tile does.
void BuildSkinTile(GameObject& root)
{
    UiFactory ui(root.GetScene());
    RectTransform& tile = RectTransform::Of(root);
    UiImage& face = TileFace(root, style.well);
    Button& button = root.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    UiImage& icon = Picture(ui, tile, "Icon", {0, -24}, {210, 210}, top);

    // A full-size holder for all that belongs to the locked state, so that one object can be
    // switched to show or hide it. The "Owned" holder below is its counterpart, and its tick takes
    // the same place as the price pill.
    RectTransform& lock = ui.Element(tile, "Locked");
    lock.Stretch();
    UiImage& pill = Picture(ui, lock, "Price", {0, 18}, {230, 70}, bottom);
    pill.SetCornerRadius(35);
    UiImage& crystal = Picture(ui, pill.GetRectTransform(), "Crystal", {14, 0}, {48, 48}, {0, 0.5f});
    crystal.GetRectTransform().SetPivot({0, 0.5f});
    UiText& price = ui.Label(pill.GetRectTransform(), "Amount", "", TextRole::Button);
    // Stretched over the pill but 70 units narrower and shifted 26 to the right: on a width of 230
    // the text spans 61 to 221, starting about where the crystal ends at 62.
    price.GetRectTransform().Place({0, 0}, {1, 1}, centre, {26, 0}, {-70, -8});
    price.SetAlignment(Alignment::MiddleCenter);
    // Lets a long price shrink to stay within the pill.
    price.SetBestFit(true, 28, 44);
    price.SetRaycastTarget(false);

    RectTransform& open = ui.Element(tile, "Owned");
    open.Stretch();
    UiText& tick = ui.Label(open, "Tick", "✓", TextRole::Button);
    tick.GetRectTransform().Place(bottom, bottom, bottom, {0, 18}, {230, 70});
    tick.SetAlignment(Alignment::MiddleCenter);
    tick.SetColor(style.primary);
    tick.SetRaycastTarget(false);

    // Made after the other children so that the outline is drawn over them.
    GameObject& frame = Frame(ui, tile);
    root.AddComponent<Skin::SkinShopView>().SetParts({.lockState = &lock.GetGameObject(),
                                                      .unlockState = &open.GetGameObject(),
                                                      .icon = &icon,
                                                      .purchaseIcon = &crystal,
                                                      .price = &price,
                                                      .frame = &frame,
                                                      .lockIcon = &pill,
                                                      .background = &face,
                                                      .button = &button});
}

// Template builder for one background tile. It differs from a skin tile in having no price: its
// locked state carries a veil, a padlock and a progress bar, and the tile has a marker for
// something new. BackgroundSkinView receives the parts and decides what shows.
void BuildBackgroundTile(GameObject& root)
{
    UiFactory ui(root.GetScene());
    RectTransform& tile = RectTransform::Of(root);
    UiImage& face = TileFace(root, style.well);
    Button& button = root.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    UiImage& icon = Picture(ui, tile, "Icon", {0, 0}, {230, 410}, centre);
    icon.SetCornerRadius(16);

    RectTransform& lock = ui.Element(tile, "Locked");
    lock.Stretch();
    // Same size, place and corner radius as the icon, so it darkens the picture exactly and
    // nothing around it.
    UiImage& veil = Picture(ui, lock, "Veil", {0, 0}, {230, 410}, centre);
    veil.SetColor(Color::Hex(0x0B0E1C, 0.62f));
    veil.SetCornerRadius(16);
    // A padlock: the shackle's ring behind the body.
    UiImage& shackle = Picture(ui, lock, "Shackle", {0, 70}, {64, 80}, centre);
    shackle.SetShape(ImageShape::Ellipse);
    // With a clear fill only the border is drawn, which turns the ellipse into a ring.
    shackle.SetColor(Color::Clear());
    shackle.SetBorder(12, style.textSecondary);
    // Spans -17 to 57 in height and so covers the lowest 27 units of the ring, which runs from 30
    // to 110; what remains looks like an arch.
    UiImage& body = Picture(ui, lock, "Padlock", {0, 20}, {96, 74}, centre);
    body.SetColor(style.textSecondary);
    body.SetCornerRadius(14);
    UiImage& keyhole = Picture(ui, body.GetRectTransform(), "Keyhole", {0, 0}, {16, 30}, centre);
    keyhole.SetColor(style.well);
    keyhole.SetCornerRadius(8);
    // Starts empty; the view is given the fill to set the real progress.
    UiFactory::BarParts bar = ui.ProgressBar(lock, "Progress", 0, style.primary);
    bar.rect->Place(bottom, bottom, bottom, {0, 40}, {210, 30});
    // Has no children, as an open background shows just its picture, but the view still gets it as
    // the counterpart of the locked holder.
    RectTransform& open = ui.Element(tile, "Open");
    open.Stretch();

    GameObject& frame = Frame(ui, tile);
    GameObject& marker = Marker(ui, tile);
    root.AddComponent<Skin::BackgroundSkinView>().SetParts({.icon = &icon,
                                                            .lockWindow = &lock.GetGameObject(),
                                                            .unlockWindow = &open.GetGameObject(),
                                                            .achievementProgressFill = bar.fill,
                                                            .frame = &frame,
                                                            .interestPoint = &marker,
                                                            .button = &button});
}

// A page of tiles in three columns.
RectTransform& Page(UiFactory& ui, RectTransform& pages, const char* name, Vector2 cell)
{
    RectTransform& page = ui.Element(pages, name);
    page.Stretch();
    GridLayoutGroup& grid = page.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize(cell);
    // Three columns of 290 and two gaps of 24 take 918 units, which fits the 940 that Build leaves
    // for the pages.
    grid.SetSpacing({24, 28});
    grid.SetConstraint(GridConstraint::FixedColumnCount, 3);
    grid.SetChildAlignment(Alignment::UpperCenter);
    return page;
}

// A dimmed veil that swallows taps, and a panel on it.
UiImage& Modal(UiFactory& ui, RectTransform& canvas, const char* name, Vector2 size, RectTransform*& root)
{
    // The caller gets two objects back: `root`, which holds the veil and the panel together and is
    // what a window shows or hides, and the returned panel, which takes the contents.
    root = &ui.Element(canvas, name);
    root->Stretch();
    UiImage& dim = ui.Panel(*root, "Backdrop");
    dim.GetRectTransform().Stretch();
    dim.SetColor(Color(0, 0, 0, 0.55f));
    // Made before the panel, so it lies beneath it: the panel's buttons still get their taps,
    // while the screen behind gets none.
    ui.TapArea(dim.GetRectTransform(), "Tap Blocker").GetRectTransform().Stretch();
    UiImage& panel = ui.Panel(*root, "Panel");
    panel.GetRectTransform().Place(centre, centre, centre, {0, 0}, size);
    return panel;
}

// Builds the single buy window that all three shops share. The names "Buy Window", "Panel", "Buy"
// and "Close" form the paths BuyPath and BuyClosePath in the header, so they must change together.
Skin::SkinBuyWindow& BuyWindow(UiFactory& ui, Scene& scene, RectTransform& canvas)
{
    RectTransform* root = nullptr;
    UiImage& panel = Modal(ui, canvas, "Buy Window", {720, 860}, root);
    RectTransform& p = panel.GetRectTransform();
    UiImage& product = Picture(ui, p, "Product", {0, -60}, {320, 320}, top);
    UiImage& crystal = Picture(ui, p, "Crystal", {-70, 330}, {64, 64}, bottom);
    UiText& cost = ui.Label(p, "Cost", "", TextRole::Title);
    // The pivot on the left edge keeps the start of the number 18 units from the crystal, whose
    // right edge is at -38, however many digits follow.
    cost.GetRectTransform().Place(bottom, bottom, {0, 0.5f}, {-20, 330}, {300, 100});
    cost.SetAlignment(Alignment::MiddleLeft);
    cost.SetRaycastTarget(false);
    UiFactory::ButtonParts buy = ui.Button(p, "Buy", "", ButtonKind::Primary);
    buy.rect->Place(bottom, bottom, bottom, {0, 60}, {460, 140});
    buy.label->GetGameObject().AddComponent<TextLocalization>().SetId("skins_buy", *buy.label);
    UiFactory::ButtonParts close = ui.Button(p, "Close", "✕", ButtonKind::Secondary);
    close.rect->Place({1, 1}, {1, 1}, centre, {-20, -20}, {96, 96});

    // Both clips stay null in a scene without an audio system, and the window is still built.
    const AudioClip* buyClip = nullptr;
    const AudioClip* closeClip = nullptr;
    if (const auto* audio = scene.GetSystem<AudioSystem>())
    {
        buyClip = audio->Clips().Find("coin_pickup");
        closeClip = audio->Clips().Find("button");
    }
    // The component goes on the canvas and not under `root`, so hiding the window does not
    // deactivate the code that has to show it again.
    auto& window = canvas.GetGameObject().AddComponent<Skin::SkinBuyWindow>();
    window.SetParts({.root = &root->GetGameObject(),
                     .window = &p.GetGameObject().GetTransform(),
                     .cost = &cost,
                     .productIcon = &product,
                     .currencyIcon = &crystal,
                     .windowBackground = &panel,
                     .closeButton = close.button,
                     .buyButton = buy.button,
                     .buyButtonImg = buy.face,
                     .enableBuyButton = style.primary,
                     .disableBuyButton = style.disabled,
                     .closeClip = closeClip,
                     .buyClip = buyClip});
    return window;
}

// Builds the window that explains how a background is earned. Its rows are placed by hand from the
// panel's top: the icon ends at 584, the description at 690, the bar at 770, the progress text at
// 840 and the state line at 910. The close button is placed from the bottom and starts at 950, so
// a taller row means moving those below it.
Skin::BackgroundSkinInfo& InfoWindow(UiFactory& ui, RectTransform& canvas)
{
    RectTransform* root = nullptr;
    UiImage& panel = Modal(ui, canvas, "Background Info", {760, 1120}, root);
    RectTransform& p = panel.GetRectTransform();
    UiImage& icon = Picture(ui, p, "Icon", {0, -50}, {300, 534}, top);
    icon.SetCornerRadius(16);
    UiText& description = ui.Label(p, "Description", "", TextRole::Button);
    description.GetRectTransform().Place(top, top, top, {0, -610}, {680, 80});
    description.SetAlignment(Alignment::MiddleCenter);
    description.SetRaycastTarget(false);
    UiFactory::BarParts bar = ui.ProgressBar(p, "Progress Bar", 0, style.primary);
    bar.rect->Place(top, top, top, {0, -720}, {560, 50});
    UiText& progress = ui.Label(p, "Progress", "", TextRole::Body);
    progress.GetRectTransform().Place(top, top, top, {0, -790}, {600, 50});
    progress.SetAlignment(Alignment::MiddleCenter);
    progress.SetRaycastTarget(false);
    RectTransform& lock = ui.Element(p, "Locked");
    lock.Stretch();
    UiText& locked = LocalisedLabel(ui, lock, "Text", "skins_locked", TextRole::Body);
    locked.GetRectTransform().Place(top, top, top, {0, -860}, {600, 50});
    locked.SetColor(style.textSecondary);
    RectTransform& open = ui.Element(p, "Open");
    open.Stretch();
    // Shares its place with the locked text, since the two holders are handed over as
    // alternatives.
    UiText& unlocked = LocalisedLabel(ui, open, "Text", "achievement_unlocked", TextRole::Body);
    unlocked.GetRectTransform().Place(top, top, top, {0, -860}, {600, 50});
    unlocked.SetColor(style.gold);
    UiFactory::ButtonParts close = ui.Button(p, "Close", "", ButtonKind::Secondary);
    close.rect->Place(bottom, bottom, bottom, {0, 50}, {440, 120});
    close.label->GetGameObject().AddComponent<TextLocalization>().SetId("skins_close", *close.label);

    auto& info = canvas.GetGameObject().AddComponent<Skin::BackgroundSkinInfo>();
    // Filled by position, so the order here must follow the order of the struct's fields.
    info.SetInfoParts({&p.GetGameObject().GetTransform(), &icon, &description, &progress, close.button});
    // The window rests at the centre, and its start and hide positions are the same point below
    // it: at -1500 the top edge of the 1120-unit panel is 940 units under the canvas centre.
    info.SetParts({.root = &root->GetGameObject(),
                   .windowRect = &p,
                   .progressBar = bar.fill,
                   .lockWindow = &lock.GetGameObject(),
                   .unlockWindow = &open.GetGameObject(),
                   .startPosition = {0, -1500},
                   .centerPosition = {0, 0},
                   .hidePosition = {0, -1500}});
    return info;
}
} // namespace

// Has to run before a shop or the backgrounds view asks for a tile by one of these names.
void SkinShops::Register(Scene& scene)
{
    scene.RegisterTemplate(SkinTileName, &BuildSkinTile);
    scene.RegisterTemplate(BackgroundTileName, &BuildBackgroundTile);
}

void SkinShops::Build(Scene& scene, RectTransform& section)
{
    UiFactory ui(scene);
    // The corner button rides in `section`, so it leaves with the menu while a level is played.
    RectTransform& slot = ui.Element(section, "Skins Slot");
    slot.Stretch();
    UiFactory::ButtonParts open = ui.Button(slot, "Open", "", ButtonKind::Secondary);
    // On the left, level with the level pill: clear of the title, the settings gear and the language button.
    open.rect->Place({0, 1}, {0, 1}, {0, 1}, {margin, -(cornerTop + 270)}, {cornerWidth, cornerHeight});
    open.label->GetGameObject().AddComponent<TextLocalization>().SetId("skins_title", *open.label);
    GameObject& openMarker = Marker(ui, *open.rect);
    RectTransform& openStreak = Streak(ui, *open.rect);

    // The main window, the buy window and the info window share this canvas and are created in
    // that order, so the two pop-ups lie over the window that opens them.
    RectTransform& canvas = ui.OverlayCanvas(CanvasName, 28).GetRectTransform();
    RectTransform* windowRoot = nullptr;
    UiImage& panel = Modal(ui, canvas, "Skins Window", {panelWidth, panelHeight}, windowRoot);
    RectTransform& p = panel.GetRectTransform();
    UiText& title = LocalisedLabel(ui, p, "Title", "skins_title", TextRole::Title);
    title.GetRectTransform().Place(top, top, top, {0, -36}, {700, 110});
    title.SetColor(style.gold);
    UiFactory::ButtonParts close = ui.Button(p, "Close", "✕", ButtonKind::Primary);
    close.rect->Place({1, 1}, {1, 1}, centre, {-20, -20}, {96, 96});

    RectTransform& pages = ui.Element(p, "Pages");
    // The page area begins 300 units below the panel's top, under the title and the tabs. It
    // measures 940 by 1260 and ends 40 above the bottom.
    pages.Place({0, 0}, {1, 1}, top, {0, -300}, {-60, -340});
    const struct
    {
        const char* name;
        const char* text;
    } tabNames[] = {{"Turrets", "skins_turrets"},
                    {"Shells", "skins_shells"},
                    {"Companion", "skins_second_turrets"},
                    {"Backgrounds", "skins_backgrounds"}};
    // Gathers pointers while the window is built; later steps read the pages back from
    // `parts.tabs` by index.
    Skin::SkinsWindow::Parts parts;
    std::vector<RectTransform*> tabStreaks;
    constexpr float tabWidth = 226, tabGap = 12;
    for (int i = 0; i < 4; ++i)
    {
        UiFactory::ButtonParts tab = ui.Button(p, tabNames[i].name, "", ButtonKind::Secondary);
        // Centres the row of four: the tabs lie at -357, -119, 119 and 357, so the row is 940
        // units wide, as wide as the pages under it.
        tab.rect->Place(top, top, top, {(static_cast<float>(i) - 1.5f) * (tabWidth + tabGap), -170},
                        {tabWidth, 100});
        tab.label->GetGameObject().AddComponent<TextLocalization>().SetId(tabNames[i].text, *tab.label);
        tab.label->SetBestFit(true, 24, 38);
        // Leaves a flat face, as the window is given one colour for the active tab and one for
        // idle tabs.
        tab.face->ClearGradient();
        // Tied to the order of `tabNames`: the backgrounds must stay last, because the shops take
        // pages 0 to 2 and the backgrounds view takes page 3.
        const bool backgrounds = i == 3;
        RectTransform& page = Page(ui, pages, tabNames[i].name, backgrounds ? backgroundCell : skinCell);
        parts.tabs.push_back({tab.button, tab.face, &page.GetGameObject()});
        // Backgrounds get no streak, and as they come last, streak i still belongs to shop i.
        if (!backgrounds) tabStreaks.push_back(&Streak(ui, *tab.rect));
    }

    Skin::SkinBuyWindow& buy = BuyWindow(ui, scene, canvas);
    // In the same order as the first three tabs, since shop i fills page i.
    const Skin::SkinType kinds[] = {Skin::SkinType::Turret, Skin::SkinType::Shell,
                                    Skin::SkinType::SecondTurret};
    for (int i = 0; i < 3; ++i)
    {
        // On the canvas, which stays active, so each shop is ready before the window first
        // opens.
        auto& shop = canvas.GetGameObject().AddComponent<Skin::PurchasedSkinsShopView>();
        shop.SetParts({.skinType = kinds[i],
                       .skinShopViewAsset = SkinTileName,
                       .skinShopViewParent = parts.tabs[static_cast<std::size_t>(i)].page,
                       .skinBuyWindow = &buy});
        parts.shops.push_back(&shop);
    }
    // The shine over the corner button runs with the turret shop's; each tab shines for its
    // own shop.
    std::vector<Skin::ShopSkinsFlares::Shop> shines{{parts.shops[0], &openStreak}};
    // Gives four entries in all: the turret shop twice, for the corner button and its own tab,
    // then the shell and companion shops.
    for (std::size_t i = 0; i < tabStreaks.size(); ++i)
        shines.push_back({parts.shops[i], tabStreaks[i]});
    canvas.GetGameObject().AddComponent<Skin::ShopSkinsFlares>().SetShops(std::move(shines));
    Skin::BackgroundSkinInfo& info = InfoWindow(ui, canvas);
    auto& backgrounds = canvas.GetGameObject().AddComponent<Skin::BackgroundSkinsView>();
    backgrounds.SetParts({.backgroundSkinViewAsset = BackgroundTileName,
                          .backgroundItemViewsParent = parts.tabs[3].page,
                          .backgroundSkinInfo = &info});
    parts.backgrounds = &backgrounds;
    parts.window = &windowRoot->GetGameObject();
    parts.openButton = open.button;
    parts.closeButton = close.button;
    parts.marker = &openMarker;
    parts.activeTab = style.secondary;
    parts.idleTab = Color::Hex(0x2B3150);
    // Comes last because the move empties `parts`. This component sits on the slot in the menu
    // section, next to the button that opens the window, while the window itself is on the canvas.
    slot.GetGameObject().AddComponent<Skin::SkinsWindow>().SetParts(std::move(parts));
}

} // namespace Veltmoor::Screens
