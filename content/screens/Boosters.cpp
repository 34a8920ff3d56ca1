/*
 * Builds two linked pieces of interface: the row of booster buttons on the main screen and the
 * shop window on a canvas of its own. Build makes the shop first, because the BoostersView that
 * ties the row together needs a reference to it. The helpers create the widgets, and each finished
 * group is handed to a game view through SetParts, which takes over from there. Buttons, icons and
 * paths share the index order of BoosterShopSettings::BoosterKinds, so these lists have to change
 * together.
 */
#include "content/screens/Boosters.h"

#include "content/art/BonusLook.h"
#include "content/screens/Currencies.h"
#include "content/screens/ScreenParts.h"
#include "game/economy/boosters/BoosterShopSettings.h"
#include "game/economy/boosters/BoosterView.h"
#include "game/foundation/BonusType.h"
#include "game/presentation/HideBeyondScreen.h"
#include "game/services/TextLocalization.h"
#include "game/store/BoostersView.h"
#include "game/store/ShopBoosterView.h"
#include "game/store/ShopBoostersView.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <array>
#include <cstddef>

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
// Reference units (1080 × 1920). The row hangs under the level pill, clear of the corner buttons at the
// sides and of "slide to play" below it.
constexpr float rowTop = 545, buttonSize = 128, buttonStep = 140;
// pillBand is taken from Currencies, so the card's top edge moves along if the currency band
// changes height.
constexpr float cardMargin = 40, pillBand = Currencies::BandHeight, tileWidth = 300, tileHeight = 440,
                tileGap = 26;
constexpr Vector2 centre{0.5f, 0.5f}, top{0.5f, 1}, bottom{0.5f, 0};
constexpr int Tiles = Boosters::Tiles;
// A default style shared by the helpers here; a style changed on a UiFactory does not reach it.
const UiStyle style;

// In BoosterKinds order. The last part has to equal NameOf(kind), since BoosterButton names its
// object that way, and the rest repeats the names given in Build.
constexpr std::array<const char*, Tiles> buttonPaths{"Main Screen/Boosters/Row/TripleShot",
                                                     "Main Screen/Boosters/Row/SmallCannon",
                                                     "Main Screen/Boosters/Row/SecondTurret"};
// Must match the names used in ShopWindow and PackTile, where the packs are numbered from 1.
constexpr std::array<const char*, Tiles> tilePaths{"Booster Shop/Window/Card/Packs/Pack 1",
                                                   "Booster Shop/Window/Card/Packs/Pack 2",
                                                   "Booster Shop/Window/Card/Packs/Pack 3"};

// Null when the scene has no RenderSystem; BoosterButton then falls back to NoTexture.
const TextureStore* Textures(Scene& scene)
{
    auto* render = scene.GetSystem<RenderSystem>();
    return render ? &render->Textures() : nullptr;
}

// Checks Contains before Find, so a missing sound gives null just as a missing AudioSystem does.
const AudioClip* Clip(Scene& scene, const char* name)
{
    auto* audio = scene.GetSystem<AudioSystem>();
    return audio && audio->Clips().Contains(name) ? audio->Clips().Find(name) : nullptr;
}

// `at` is the picture's centre measured from `anchor`. Pictures take no raycasts, so a press on
// one goes to the button it decorates.
UiImage& Picture(UiFactory& ui, RectTransform& parent, const char* name, Vector2 at, Vector2 size,
                 Vector2 anchor, TextureId texture = NoTexture)
{
    RectTransform& rect = ui.Element(parent, name);
    rect.Place(anchor, anchor, centre, at, size);
    UiImage& image = rect.GetGameObject().AddComponent<UiImage>();
    image.SetTexture(texture);
    image.SetRaycastTarget(false);
    return image;
}

// A small round tag at the button's lower right: the count on gold, or a plus on green while none is owned.
struct TagParts
{
    UiImage* tag;
    UiText* label;
};
// The count and the plus both use this one position; the view receives both objects and can show
// whichever applies.
TagParts Tag(UiFactory& ui, RectTransform& button, const char* name, Color face, const char* text, Color ink)
{
    UiImage& tag = Shape(ui, button, name, {44, -44}, {60, 60}, face, true);
    tag.SetBorder(4, face.Shade(0.7f));
    UiText& label = ui.Label(tag.GetRectTransform(), "Text", text, TextRole::Small);
    label.GetRectTransform().Stretch(4);
    label.SetAlignment(Alignment::MiddleCenter);
    label.SetBestFit(true, 22, 34);
    label.SetColor(ink);
    label.SetRaycastTarget(false);
    return {&tag, &label};
}

// `index` picks the kind, the icon name and the place in the row alike, so it must be valid for
// BoosterKinds and BoosterIconNames.
BoosterView& BoosterButton(UiFactory& ui, Scene& scene, RectTransform& row, std::size_t index)
{
    const BonusType kind = BoosterShopSettings::BoosterKinds[index];
    const TextureStore* textures = Textures(scene);
    UiFactory::ButtonParts button = ui.Button(row, std::string(NameOf(kind)), "", ButtonKind::Secondary);
    // Index 1 is the middle: the three centres fall at -140, 0 and 140, which leaves 12 units
    // between buttons 128 wide.
    button.rect->Place(centre, centre, centre, {(static_cast<float>(index) - 1) * buttonStep, 0},
                       {buttonSize, buttonSize});
    button.face->SetShape(ImageShape::Ellipse);
    button.face->SetColor(style.panel);
    button.face->SetGradientBottom(style.well);
    button.face->SetBorder(5, style.panelBorder);
    // The icon replaces the caption, so the label that every button comes with is hidden.
    button.label->GetGameObject().SetActive(false);
    Picture(ui, *button.rect, "Icon", {0, 0}, {112, 112}, centre,
            textures ? textures->FindByName(BonusLook::BoosterIconNames[index]) : NoTexture);
    const TagParts count = Tag(ui, *button.rect, "Count", style.gold, "0", style.textOnGold);
    const TagParts plus = Tag(ui, *button.rect, "Plus", style.primary, "+", style.textPrimary);
    // Tag turned best fit on with a ceiling of 34; it has to be off for the fixed size of 40 to
    // hold.
    plus.label->SetBestFit(false, 40, 40);
    plus.label->SetFontSize(40);
    auto& view = button.rect->GetGameObject().AddComponent<BoosterView>();
    view.SetParts({.boosterType = kind,
                   .button = button.button,
                   .plusIcon = &plus.tag->GetGameObject(),
                   .countIcon = &count.tag->GetGameObject(),
                   .bonusCount = count.label,
                   .clickAudio = Clip(scene, "button")});
    return view;
}

ShopBoosterView& PackTile(UiFactory& ui, Scene& scene, RectTransform& packs, int index)
{
    UiFactory::ButtonParts tile =
        ui.Button(packs, "Pack " + std::to_string(index + 1), "", ButtonKind::Secondary);
    // Centres at -326, 0 and 326, a step of tile width plus gap.
    tile.rect->Place(centre, centre, centre, {(static_cast<float>(index) - 1) * (tileWidth + tileGap), 0},
                     {tileWidth, tileHeight});
    tile.face->SetColor(style.well);
    tile.face->ClearGradient();
    tile.face->SetBorder(4, style.panelBorder);
    tile.label->GetGameObject().SetActive(false);
    // Created without a texture: the view gets the image and the texture store and can fill it per
    // pack. The crystal below works the same way.
    UiImage& received = Picture(ui, *tile.rect, "Icon", {0, -130}, {190, 190}, top);
    UiText& count = ui.Label(*tile.rect, "Count", "", TextRole::Title);
    count.GetRectTransform().Place(top, top, centre, {0, -270}, {260, 80});
    count.SetAlignment(Alignment::MiddleCenter);
    count.SetBestFit(true, 40, 64);
    count.SetColor(style.gold);
    count.SetRaycastTarget(false);
    // The price on a green pill: the tile is the buy button.
    UiImage& pill = Shape(ui, *tile.rect, "Price", {0, 0}, {250, 86}, style.primary, false, 43);
    // Replaces the position given to Shape: the pill now hangs on the tile's lower edge and spans
    // 23 to 109 above it.
    pill.GetRectTransform().Place(bottom, bottom, centre, {0, 66}, {250, 86});
    pill.SetGradientBottom(style.primary.Shade(0.85f));
    pill.SetBorder(4, style.primary.Shade(style.borderShade));
    UiImage& crystal = Picture(ui, pill.GetRectTransform(), "Crystal", {44, 0}, {56, 56}, {0, 0.5f});
    UiText& cost = ui.Label(pill.GetRectTransform(), "Amount", "", TextRole::Button);
    // The anchors stretch over the pill, so the size is a difference: 250 - 90 = 160 wide, shifted
    // 30 right, which covers 75 to 235. The crystal ends at 72, so the two never overlap.
    cost.GetRectTransform().Place({0, 0}, {1, 1}, centre, {30, 0}, {-90, -8});
    cost.SetAlignment(Alignment::MiddleCenter);
    cost.SetBestFit(true, 30, 46);
    cost.SetRaycastTarget(false);
    auto& view = tile.rect->GetGameObject().AddComponent<ShopBoosterView>();
    view.SetParts({.button = tile.button,
                   .receivedIcon = &received,
                   .receivedCount = &count,
                   .purchaseIcon = &crystal,
                   .purchaseCost = &cost,
                   .textures = Textures(scene)});
    return view;
}

// Returns the view on the canvas, with the window itself still closed.
ShopBoostersView& ShopWindow(UiFactory& ui, Scene& scene)
{
    RectTransform& canvas = ui.OverlayCanvas(Boosters::CanvasName, 27).GetRectTransform();
    RectTransform& root = ui.Element(canvas, "Window");
    root.Stretch();
    UiImage& dim = ui.Panel(root, "Backdrop");
    dim.GetRectTransform().Stretch();
    dim.SetColor(Color(0, 0, 0, 0.75f));
    // Covers the area around the card. The card is added afterwards and so lies on top, which
    // keeps its own buttons within reach.
    ui.TapArea(dim.GetRectTransform(), "Tap Blocker").GetRectTransform().Stretch();
    UiImage& card = ui.Panel(root, "Card");
    // With anchors stretched over the window, the size below is again a difference: it leaves
    // cardMargin free at the left, right and bottom, and pillBand at the top.
    RectTransform& c = card.GetRectTransform();
    // Below the band of the currency pills, which stay in view over every window.
    c.Place({0, 0}, {1, 1}, top, {0, -pillBand}, {-2 * cardMargin, -(pillBand + cardMargin)});

    UiText& header = ui.Label(c, "Header", "", TextRole::Title);
    header.GetRectTransform().Place(top, top, top, {0, -140}, {860, 120});
    header.SetAlignment(Alignment::MiddleCenter);
    header.SetBestFit(true, 52, 84);
    header.SetColor(style.gold);
    header.SetRaycastTarget(false);
    UiText& description = ui.Label(c, "Description", "", TextRole::Body);
    description.GetRectTransform().Place(top, top, top, {0, -280}, {860, 150});
    description.SetAlignment(Alignment::MiddleCenter);
    description.SetBestFit(true, 28, 40);
    description.SetColor(style.textSecondary);
    description.SetRaycastTarget(false);

    // The kind's picture on a soft glow, between the words and the packs.
    UiImage& halo = Shape(ui, c, "Halo", {0, 0}, {330, 330}, Color::Hex(0xFFF2A8, 0.10f), true);
    // Shares its centre with the icon and is added first, so it glows behind it. Its upper edge,
    // 435 down, just clears the description, which ends at 430.
    halo.GetRectTransform().Place(top, top, centre, {0, -600}, {330, 330});
    UiImage& icon = Picture(ui, c, "Icon", {0, -600}, {260, 260}, top);
    RectTransform& packs = ui.Element(c, "Packs");
    // 3 * 300 + 2 * 26 = 952 wide, which fits the card's 1000 at the reference width of 1080.
    packs.Place(centre, centre, centre, {0, -200}, {3 * tileWidth + 2 * tileGap, tileHeight});
    std::vector<ShopBoosterView*> tiles;
    for (int i = 0; i < Tiles; ++i)
        tiles.push_back(&PackTile(ui, scene, packs, i));

    // The cross and the back button both go into closeShop, so either one closes the window.
    UiFactory::ButtonParts cross = ui.Button(c, "Close", "✕", ButtonKind::Secondary);
    cross.rect->Place({1, 1}, {1, 1}, centre, {-70, -70}, {96, 96});
    UiFactory::ButtonParts back = ui.Button(c, "Back", "", ButtonKind::Secondary);
    back.rect->Place(bottom, bottom, bottom, {0, 90}, {460, 130});
    back.label->GetGameObject().AddComponent<TextLocalization>().SetId("booster_shop_close", *back.label);

    auto& view = canvas.GetGameObject().AddComponent<ShopBoostersView>();
    view.SetParts({.window = &root.GetGameObject(),
                   .header = &header,
                   .description = &description,
                   .icon = &icon,
                   .textures = Textures(scene),
                   .shopBoosterViews = std::move(tiles),
                   .closeShop = {cross.button, back.button}});
    // Hides the window and not the canvas, because the view on the canvas must stay active to open
    // it again.
    root.GetGameObject().SetActive(false);
    return view;
}
} // namespace

// Finds the kind's index in BoosterKinds and returns the path at the same index. A kind that is
// not sold as a booster gives an empty string, not null.
const char* Boosters::ButtonPath(BonusType kind)
{
    for (std::size_t i = 0; i < buttonPaths.size(); ++i)
        if (BoosterShopSettings::BoosterKinds[i] == kind) return buttonPaths[i];
    return "";
}

// Counts from 0 although the names count from 1: index 0 gives "Pack 1". An index outside 0 to 2
// gives an empty string.
const char* Boosters::TilePath(int index)
{
    return index >= 0 && index < Tiles ? tilePaths[static_cast<std::size_t>(index)] : "";
}

void Boosters::Build(Scene& scene, RectTransform& canvas)
{
    UiFactory ui(scene);
    ShopBoostersView& shop = ShopWindow(ui, scene);
    // The holder stays active so its view hears the level while the row is away.
    RectTransform& holder = ui.Element(canvas, "Boosters");
    holder.Stretch();
    RectTransform& row = ui.Element(holder, "Row");
    // 2 * 140 + 128 = 408 wide, exactly from the first button's left edge to the last one's right
    // edge.
    row.Place(top, top, top, {0, -rowTop}, {2 * buttonStep + buttonSize, buttonSize});
    // The slide sits on the row alone, so moving the row away leaves the holder in place.
    auto& slide = row.GetGameObject().AddComponent<HideBeyondScreen>();
    slide.SetSettings(
        {.direction = Direction::TOP, .offset = 60, .showDuration = 0.35f, .hideDuration = 0.3f});
    std::vector<BoosterView*> buttons;
    for (std::size_t i = 0; i < BoosterShopSettings::BoosterKinds.size(); ++i)
        buttons.push_back(&BoosterButton(ui, scene, row, i));
    // Comes last because it needs all the parts: the finished buttons, whose list is moved in, the
    // shop and the row's slide.
    holder.GetGameObject().AddComponent<BoostersView>().SetParts(
        {.boosterViews = std::move(buttons), .shopBoosters = &shop, .boostersTween = &slide});
}

} // namespace Veltmoor::Screens
