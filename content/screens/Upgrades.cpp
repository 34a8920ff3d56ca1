/*
 * Builds the upgrade panel as a tree of UI objects and wires it to the components that run it.
 * Build lays out the body, its texts, the buy section and the maximum badge, then calls Tab for
 * each of the four tracks; Tab draws its picture through Icon and Padlock, which compose it from
 * plain shapes. The title, value and price texts start empty and go to UpgradesView as parts,
 * along with the tabs. Order matters twice: later siblings are drawn over earlier ones, and a view
 * must exist before another one's parts can point at it.
 */
#include "content/screens/Upgrades.h"

#include "content/art/StarTexture.h"
#include "content/screens/ScreenParts.h"
#include "game/economy/BulletsPerSecond.h"
#include "game/economy/Firepower.h"
#include "game/economy/GoldDrop.h"
#include "game/economy/OfflineRevenue.h"
#include "game/economy/UpgradeButtonFlare.h"
#include "game/economy/UpgradeButtonShaker.h"
#include "game/economy/UpgradeFlares.h"
#include "game/economy/UpgradeViewOf.h"
#include "game/economy/UpgradesAudio.h"
#include "game/economy/UpgradesView.h"
#include "game/presentation/HideBeyondScreen.h"
#include "game/services/TextLocalization.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
// Reference units (1080 × 1920). The panel stands above the ground strip and the turret on it.
constexpr float panelBottom = 330, panelWidth = 1020, bodyHeight = 330, tabsHeight = 190;
// Four tabs 250 apart and 224 wide leave gaps of 26 and span 3 * 250 + 224 = 974, inside the
// panel's 1020. A wider tab or step has to keep that sum under the panel's width.
constexpr float tabWidth = 224, tabHeight = 170, tabStep = 250;
constexpr Vector2 middle{0.5f, 0.5f};

const Color dark = Color::Hex(0x2B2F3A);
// Also the fill of the maximum badge, so a change here shows in both places.
const Color well = Color::Hex(0x161B30);

// A shell standing upright: a glowing tip over a pale casing with a dark base band.
void Bullet(UiFactory& ui, RectTransform& icon, Vector2 at, float scale)
{
    // In units of `scale` the tip spans -18 to 42, the casing -38 to 6 and the base -45 to -35, so
    // the parts overlap and no gap shows at any scale. The whole shell is 87 high: about 113 at
    // scale 1.3, which still fits the 120 icon box.
    Shape(ui, icon, "Tip", {at.x, at.y + 12 * scale}, {40 * scale, 60 * scale}, Color::Hex(0xFFB23F), true)
        .SetGradientBottom(Color::Hex(0xFF8A2B));
    Shape(ui, icon, "Casing", {at.x, at.y - 16 * scale}, {40 * scale, 44 * scale}, Color::Hex(0xE0E4EE),
          false, 4 * scale)
        .SetGradientBottom(Color::Hex(0xB8C0D0));
    Shape(ui, icon, "Base", {at.x, at.y - 40 * scale}, {48 * scale, 10 * scale}, dark, false, 3 * scale);
}

// `shade` goes into every colour alike, so a coin is dimmed as a whole. The ring scales with the
// coin (33.6 on a coin of 60), but the border widths of 5 and 4 are fixed and look heavier on a
// small one.
void Coin(UiFactory& ui, RectTransform& icon, Vector2 at, float size, float shade)
{
    UiImage& coin = Shape(ui, icon, "Coin", at, {size, size}, Color::Hex(0xFFCC33).Shade(shade), true);
    coin.SetGradientBottom(Color::Hex(0xF2A91C).Shade(shade));
    coin.SetBorder(5, Color::Hex(0xC98A12).Shade(shade));
    Shape(ui, icon, "Ring", at, {size * 0.56f, size * 0.56f}, Color::Clear(), true)
        .SetBorder(4, Color::Hex(0xC98A12).Shade(shade));
}

// Offsets are measured from the middle of the 120 by 120 icon box. A type without a case leaves
// the box empty.
void Icon(UiFactory& ui, RectTransform& icon, UpgradeType type)
{
    switch (type)
    {
    case UpgradeType::BulletsPerSecond:
        // Three shells in a row, with speed streaks under them: many shots, quickly.
        for (float x : {-30.0f, 0.0f, 30.0f})
            Bullet(ui, icon, {x, 8}, 0.6f);
        // The lower streak is the longer: at y = -30 the width is 84 - 0 * 2 = 84, at y = -42 it
        // is 84 - (-12) * 2 = 108. The shells at scale 0.6 end at 8 - 27 = -19, so the streaks
        // stay clear of them.
        for (float y : {-30.0f, -42.0f})
            Shape(ui, icon, "Streak", {0, y}, {84 - (y + 30) * 2, 6}, Color::Hex(0xFFF4B0, 0.75f), false, 3);
        break;
    case UpgradeType::Firepower:
        Bullet(ui, icon, {0, 4}, 1.3f);
        break;
    case UpgradeType::GoldDrop:
        // The back coin goes first, smaller and darker, so the front one covers part of it and
        // reads as nearer.
        Coin(ui, icon, {-14, -14}, 64, 0.8f);
        Coin(ui, icon, {14, 12}, 70, 1.0f);
        break;
    case UpgradeType::OfflineRevenue:
    {
        UiImage& face = Shape(ui, icon, "Face", {0, 0}, {86, 86}, Color::Hex(0xE0E4EE), true);
        face.SetBorder(7, Color::Hex(0xA47CF0).Shade(0.7f));
        // Each hand starts 3 units behind the centre: the hour hand runs from -3 to 23, the minute
        // hand from -3 to 29. The pin comes last to cover the place where they cross.
        Shape(ui, icon, "Hour", {10, 0}, {26, 8}, dark, false, 4);
        Shape(ui, icon, "Minute", {0, 13}, {8, 32}, dark, false, 4);
        Shape(ui, icon, "Pin", {0, 0}, {14, 14}, dark, true);
        break;
    }
    }
}

// The shackle is a full ring. The body is drawn after it and hides what lies below y = 16, so only
// the arch up to 51 shows.
void Padlock(UiFactory& ui, RectTransform& lock)
{
    const Color steel = Color::Hex(0xB8C0E0);
    Shape(ui, lock, "Shackle", {0, 20}, {54, 62}, Color::Clear(), true).SetBorder(9, steel);
    UiImage& body = Shape(ui, lock, "Body", {0, -14}, {78, 60}, steel, false, 12);
    body.SetGradientBottom(steel.Shade(0.75f));
    Shape(ui, lock, "Keyhole", {0, -10}, {16, 16}, dark, true);
    Shape(ui, lock, "Slot", {0, -22}, {6, 16}, dark, false, 3);
}

// Builds one tab and returns its view, which lives on the tab's own object beside the button. The
// children are made from back to front: flare, well, icon, padlock. `index` is the place from the
// left, 0 to 3.
UpgradeView& Tab(UiFactory& ui, RectTransform& tabs, int index, const char* name, UpgradeType type,
                 Color face, TextureId glow)
{
    RectTransform& rect = ui.Element(tabs, name);
    // Subtracting 1.5 centres the row of four: the tabs land at -375, -125, 125 and 375.
    rect.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {(static_cast<float>(index) - 1.5f) * tabStep, 0},
               {tabWidth, tabHeight});
    GameObject& go = rect.GetGameObject();
    UiImage& skin = go.AddComponent<UiImage>();
    skin.SetColor(face);
    skin.SetCornerRadius(ui.Style().cornerRadius * 1.2f);
    skin.SetBorder(ui.Style().borderWidth, Color(0, 0, 0, 0.28f));
    skin.SetShadow(ui.Style().shadow);
    Button& button = go.AddComponent<Button>();

    RectTransform& flare = ui.Element(rect, "Flare");
    flare.Place(middle, middle, middle, {0, 0}, {300, 300});
    UiImage& halo = flare.GetGameObject().AddComponent<UiImage>();
    halo.SetTexture(glow);
    halo.SetColor(Color::Hex(0xFFF2A8, 0.8f));
    // The halo is 300 wide and reaches 150 from the tab's middle, while the next tab begins at 250
    // - 112 = 138. As a raycast target it could take presses meant for that neighbour.
    halo.SetRaycastTarget(false);
    flare.GetGameObject().SetActive(false);

    // The icon sits in a dark well, so it reads on every tab colour.
    Shape(ui, rect, "Well", {0, 0}, {136, 136}, well.WithAlpha(0.82f), true)
        .SetBorder(4, Color(0, 0, 0, 0.3f));
    RectTransform& icon = ui.Element(rect, "Icon");
    icon.Place(middle, middle, middle, {0, 0}, {120, 120});
    Icon(ui, icon, type);
    // The padlock takes the same spot as the icon, and both are left active here; the view gets
    // them as openedIcon and lockedIcon.
    RectTransform& lock = ui.Element(rect, "Lock");
    lock.Place(middle, middle, middle, {0, 0}, {120, 120});
    Padlock(ui, lock);

    // The track is a template argument, so the run-time type has to be mapped to a class by hand.
    // Each type passed in needs a case, as `view` is dereferenced right after the switch.
    UpgradeView* view = nullptr;
    switch (type)
    {
    case UpgradeType::BulletsPerSecond:
        view = &go.AddComponent<UpgradeViewOf<BulletsPerSecond>>();
        break;
    case UpgradeType::Firepower:
        view = &go.AddComponent<UpgradeViewOf<Firepower>>();
        break;
    case UpgradeType::GoldDrop:
        view = &go.AddComponent<UpgradeViewOf<GoldDrop>>();
        break;
    case UpgradeType::OfflineRevenue:
        view = &go.AddComponent<UpgradeViewOf<OfflineRevenue>>();
        break;
    }
    UpgradeView::Parts parts;
    parts.selectButton = &button;
    parts.selectButtonSkin = &skin;
    parts.flare = &flare.GetGameObject();
    parts.openedIcon = &icon.GetGameObject();
    parts.lockedIcon = &lock.GetGameObject();
    view->SetParts(parts);
    return *view;
}

} // namespace

// The returned slide sits on the panel's root, so it moves body, tabs and stars together. The
// render system has to be in the scene already if the glow and the stars are to get their
// textures; without it the panel is built all the same.
HideBeyondScreen& Upgrades::Build(Scene& scene, RectTransform& canvas)
{
    UiFactory ui(scene);
    TextureStore* textures =
        scene.GetSystem<RenderSystem>() ? &scene.GetSystem<RenderSystem>()->Textures() : nullptr;
    const TextureId glow = textures ? textures->Glow() : NoTexture;

    RectTransform& slot = ui.Element(canvas, "Upgrade Slot");
    slot.Stretch();
    RectTransform& root = ui.Element(slot, "Upgrades");
    // The height is 330 + 190 - 20 = 500. The tab strip hangs from the top and the body stands on
    // the bottom, so the two overlap by 20 units, whatever their heights are changed to.
    root.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, panelBottom}, {panelWidth, bodyHeight + tabsHeight - 20});
    // Play slides the panel below the screen's bottom edge; the end of a level brings it back.
    HideBeyondScreen& slide = root.GetGameObject().AddComponent<HideBeyondScreen>();
    slide.SetSettings({.direction = Direction::BOTTOM,
                       .offset = 40,
                       .showDuration = 0.35f,
                       .hideDuration = 0.3f,
                       .isIndependent = true});

    // The body first, so the tabs stand over its top edge.
    UiImage& body = ui.Panel(root, "Body");
    RectTransform& bodyRect = body.GetRectTransform();
    bodyRect.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {panelWidth, bodyHeight});

    RectTransform& lineRect = ui.Element(bodyRect, "Line");
    // Starts 26 below the body's top edge, 6 clear of the 20 units that the tab strip covers.
    lineRect.Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -26}, {960, 12});
    UiImage& line = lineRect.GetGameObject().AddComponent<UiImage>();
    line.SetCornerRadius(6);
    line.SetRaycastTarget(false);
    // The marker is a child of the line, which shares its centre with the tab strip, so a tab's x
    // offset (-125 for the second) means the same place for the marker.
    UiImage& arrow = Shape(ui, lineRect, "Selected", {0, 0}, {150, 24}, Color::White(), false, 12);
    arrow.SetShadow({Color(0, 0, 0, 0.35f), {0, -3}, 6});

    UiText& header = ui.Label(bodyRect, "Header", "", TextRole::Title);
    header.GetRectTransform().Place({0, 1}, {0, 1}, {0, 1}, {44, -62}, {520, 80});
    header.SetAlignment(Alignment::MiddleLeft);
    header.SetBestFit(true, 36, 56);
    header.SetRaycastTarget(false);
    UiText& count = ui.Label(bodyRect, "Value", "", TextRole::Title);
    count.GetRectTransform().Place({0, 1}, {0, 1}, {0, 1}, {44, -150}, {520, 120});
    count.SetAlignment(Alignment::MiddleLeft);
    count.SetBestFit(true, 56, 96);
    count.SetColor(ui.Style().gold);
    count.SetRaycastTarget(false);

    // Buy section: the green button with its caption and the price, a light streak sweeping it while it
    // can be pressed, and the purchase stars over it.
    RectTransform& buy = ui.Element(bodyRect, "Buy");
    buy.Place({1, 0}, {1, 0}, {1, 0}, {-40, 40}, {420, 200});
    // The factory's own label stays empty and is switched off below, since the caption and the
    // price row take its place.
    UiFactory::ButtonParts button = ui.Button(buy, "Button", "", ButtonKind::Primary);
    button.rect->Stretch();
    button.face->SetCornerRadius(ui.Style().cornerRadius * 1.4f);
    // The mask is inset by 10, which makes it 400 by 180. The streak waits at x = -300 and reaches
    // only to -272, beyond the mask's left edge at -200, so it is hidden until moved. Its height
    // of 240 keeps the rounded ends outside the mask.
    RectTransform& shine = ui.Element(*button.rect, "Shine");
    shine.Stretch(10);
    shine.GetGameObject().AddComponent<RectMask>();
    RectTransform& streak = ui.Element(shine, "Streak");
    streak.Place(middle, middle, middle, {-300, 0}, {56, 240});
    UiImage& streakImage = streak.GetGameObject().AddComponent<UiImage>();
    streakImage.SetColor(Color(1, 1, 1, 0.22f));
    streakImage.SetCornerRadius(20);
    streakImage.SetRaycastTarget(false);

    UiText& caption = LocalisedLabel(ui, *button.rect, "Caption", "upgrade_buy", TextRole::Button);
    caption.GetRectTransform().Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -18}, {-40, 64});
    caption.SetBestFit(true, 30, 44);
    RectTransform& priceRow = ui.Element(*button.rect, "Price");
    priceRow.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 22}, {360, 84});
    Coin(ui, priceRow, {-118, 0}, 60, 1.0f);
    UiText& price = ui.Label(priceRow, "Amount", "", TextRole::Title);
    // The text is 360 - 96 = 264 wide and shifted right by 42, so it runs from -90 to 174 and
    // begins where the coin ends.
    price.GetRectTransform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {42, 0}, {-96, 0});
    price.SetAlignment(Alignment::MiddleLeft);
    price.SetBestFit(true, 40, 64);
    price.SetRaycastTarget(false);
    button.label->GetGameObject().SetActive(false);

    RectTransform& max = ui.Element(bodyRect, "Max");
    // The same rectangle as the buy section, whose place it takes. It starts inactive so that the
    // two do not show on top of each other.
    max.Place({1, 0}, {1, 0}, {1, 0}, {-40, 40}, {420, 200});
    UiImage& badge = max.GetGameObject().AddComponent<UiImage>();
    badge.SetColor(well);
    badge.SetCornerRadius(ui.Style().cornerRadius * 1.4f);
    badge.SetBorder(5, ui.Style().gold);
    UiText& maxText = LocalisedLabel(ui, max, "Label", "upgrade_max", TextRole::Title);
    maxText.GetRectTransform().Stretch(20);
    maxText.SetColor(ui.Style().gold);
    max.GetGameObject().SetActive(false);

    // Beside the two sections rather than in one, so the last purchase still shows its stars as the
    // buy section gives way to the badge.
    RectTransform& starsRect = ui.Element(bodyRect, "Stars");
    // Pivot in the middle: particles are born around the pivot.
    starsRect.Place({1, 0}, {1, 0}, {0.5f, 0.5f}, {-40 - 210, 40 + 100}, {420, 200});
    UiParticles& stars = starsRect.GetGameObject().AddComponent<UiParticles>();
    // Nothing here makes the stars appear by themselves: no loop, no play on awake, a rate of 0.
    // The view gets the emitter as starsParent.
    stars.looping = false;
    stars.playOnAwake = false;
    stars.useUnscaledTime = true;
    stars.rateOverTime = 0;
    stars.shape = EmitterShape::Circle;
    stars.radius = 90;
    stars.startLifetime = {0.6f, 1.0f};
    stars.startSpeed = {320, 760};
    stars.startSize = {40, 78};
    stars.drag = 3.0f;
    stars.gravity = 160;
    stars.maxParticles = 64;
    stars.sizeOverLifetimeEnabled = true;
    stars.sizeOverLifetime = Curve::Linear(1, 0);
    if (textures) stars.SetTexture(StarTexture::Get(*textures));

    RectTransform& tabs = ui.Element(root, "Tabs");
    tabs.Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {panelWidth, tabsHeight});
    UpgradeView& bullets =
        Tab(ui, tabs, 0, "BulletsPerSecond", UpgradeType::BulletsPerSecond, Color::Hex(0x3B82F6), glow);
    UpgradeView& firepower =
        Tab(ui, tabs, 1, "Firepower", UpgradeType::Firepower, Color::Hex(0xFF7A45), glow);
    UpgradeView& goldDrop = Tab(ui, tabs, 2, "GoldDrop", UpgradeType::GoldDrop, Color::Hex(0xF2B81C), glow);
    UpgradeView& offline =
        Tab(ui, tabs, 3, "OfflineRevenue", UpgradeType::OfflineRevenue, Color::Hex(0xA47CF0), glow);
    // Offline revenue opens once gold drop has been bought.
    UpgradeView::Parts offlineParts = offline.GetParts();
    // The link is added to a copy of what Tab set. A fresh Parts would carry the link alone,
    // without the button, flare and icons.
    offlineParts.radioButton = &goldDrop;
    offline.SetParts(offlineParts);

    GameObject& panel = root.GetGameObject();
    UpgradesView& view = panel.AddComponent<UpgradesView>();
    UpgradesView::Parts parts;
    // Firepower is the selected track to begin with, though its tab is the second from the left.
    parts.selectedUpgradeView = &firepower;
    parts.upgradeViews = {&bullets, &firepower, &goldDrop, &offline};
    parts.priceText = &price;
    parts.headerText = &header;
    parts.countText = &count;
    parts.line = &line;
    parts.selectedArrow = &arrow.GetRectTransform();
    parts.buySection = &buy.GetGameObject();
    parts.maxSection = &max.GetGameObject();
    parts.buyButton = button.button;
    parts.starsParent = &stars;
    view.SetParts(std::move(parts));

    panel.AddComponent<UpgradeFlares>().SetView(view);
    // The shaker gets the button's rect, so the shine, caption and price move along as its
    // children.
    panel.AddComponent<UpgradeButtonShaker>().SetParts(view, *button.rect);
    panel.AddComponent<UpgradesAudio>();
    UpgradeButtonFlare::Parts sweep;
    sweep.button = button.button;
    sweep.flare = &streak;
    // These ends mirror each other: at 300 the streak's left edge is at 272, past the mask's right
    // edge at 200, so it is out of sight at both. Keep fromX equal to the streak's starting x
    // above.
    sweep.fromX = -300;
    sweep.toX = 300;
    button.rect->GetGameObject().AddComponent<UpgradeButtonFlare>().SetParts(sweep);
    return slide;
}

} // namespace Veltmoor::Screens
