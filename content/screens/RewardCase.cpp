/*
 * Builds the reward-case interface in two steps. Register gives the scene three templates that all
 * run BuildCase with a different Kind, so the layout is shared and the title, the lower buttons
 * and the view component vary. Build makes the overlay canvas and the menu button, then hands the
 * overlay and a template name to the views that bring a case on screen. Template and view are tied
 * only by that name, so both sides must use the same constant. Pictures and sounds are looked up
 * by name too, with an empty result where the render or audio system is absent.
 */
#include "content/screens/RewardCase.h"

#include "content/art/BonusLook.h"
#include "content/art/RewardCaseLook.h"
#include "content/screens/ScreenParts.h"
#include "game/foundation/BonusType.h"
#include "game/presentation/ShakeTween.h"
#include "game/rewards/BossRewardCaseView.h"
#include "game/rewards/DailySubscriptionCaseView.h"
#include "game/rewards/RewardCaseHolderView.h"
#include "game/rewards/RewardCaseTween.h"
#include "game/rewards/RewardCaseView.h"
#include "game/services/TextLocalization.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextureStore.h"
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
constexpr Vector2 centre{0.5f, 0.5f};
// The panel and the button inside it both add 70 to cornerHeight, so the button ends up 200 by
// 158; change the two uses together.
constexpr float cornerWidth = 200, cornerHeight = 88, margin = 30;
// Under the Skins button, at y ~305 of the 540-wide screen.
constexpr float cornerTop = 566;

// Registers both looks before handing out the store, so that a FindByName on the result can
// resolve their names. It runs for every case built and once more in Build, so registering has to
// stand repetition. Without a render system it returns nullptr, which callers must turn into
// NoTexture.
TextureStore* Textures(Scene& scene)
{
    auto* render = scene.GetSystem<RenderSystem>();
    if (!render) return nullptr;
    RewardCaseLook::Register(render->Textures());
    BonusLook::Register(render->Textures());
    return &render->Textures();
}

// Asks Contains before Find, so a clip that was never loaded, like a scene without audio, gives
// nullptr instead of a lookup of an unknown name.
const AudioClip* Clip(Scene& scene, const char* name)
{
    auto* audio = scene.GetSystem<AudioSystem>();
    return audio && audio->Clips().Contains(name) ? audio->Clips().Find(name) : nullptr;
}

// Takes no presses, so a picture laid over a button, as the icon on the menu button, leaves the
// press to that button.
UiImage& Picture(UiFactory& ui, RectTransform& parent, const char* name, Vector2 at, Vector2 size,
                 TextureId texture)
{
    RectTransform& rect = ui.Element(parent, name);
    rect.Place(centre, centre, centre, at, size);
    UiImage& image = rect.GetGameObject().AddComponent<UiImage>();
    image.SetTexture(texture);
    image.SetRaycastTarget(false);
    return image;
}

enum class Kind
{
    Timed, // the main screen's, with "more" for an advertisement
    Daily, // the VIP one: "next" while prizes remain
    Boss   // the boss's crystals: only "take"
};

// One case on screen: the backdrop, the drone with the case, the hint, the prize and the lower buttons.
void BuildCase(GameObject& root, Kind kind)
{
    const bool daily = kind == Kind::Daily;
    Scene& scene = root.GetScene();
    UiFactory ui(scene);
    RectTransform& screen = RectTransform::Of(root);
    screen.Stretch();
    TextureStore* textures = Textures(scene);
    const auto find = [&](const char* name) { return textures ? textures->FindByName(name) : NoTexture; };

    // Made before the other elements so that it lies behind them. It starts fully clear and goes
    // to the tween as blockPanel; unlike the pictures it keeps its raycast target, so presses
    // beside the case stop here.
    RectTransform& blockRect = ui.Element(screen, "Block");
    blockRect.Stretch();
    UiImage& block = blockRect.GetGameObject().AddComponent<UiImage>();
    block.SetColor(Color::Clear());

    // A soft light behind the case, so it stands out of the dark backdrop.
    UiImage& halo =
        Picture(ui, screen, "Halo", {0, 140}, {760, 760}, textures ? textures->Glow() : NoTexture);
    halo.SetColor(Color::Hex(0x56D8FF, 0.35f));

    RectTransform& caseRect = ui.Element(screen, "Case");
    caseRect.Place(centre, centre, centre, {0, 140}, {440, 396});
    UiImage& caseImage = caseRect.GetGameObject().AddComponent<UiImage>();
    caseImage.SetTexture(find(RewardCaseLook::ClosedName));
    // The case picture is its own button: the image stays a raycast target, and the view later
    // receives the same image together with the closed and open skins.
    Button& openCase = caseRect.GetGameObject().AddComponent<Button>();
    openCase.SetTargetGraphic(&caseImage);
    ShakeTween& caseShake = caseRect.GetGameObject().AddComponent<ShakeTween>();
    // The middle stage swings 12 units, from 6 to -6, and gets twice the time of the others, so
    // the speed stays even: 6 / 0.06 = 12 / 0.12 = 100. The last stage ends at zero so the case
    // does not rest tilted.
    caseShake.SetStages({{{0, 0, 6}, 0.06f}, {{0, 0, -6}, 0.12f}, {{0, 0, 0}, 0.06f}});

    RectTransform& droneRect = ui.Element(screen, "Drone");
    // The drone's lower edge is at 420 - 90 = 330 and the case's top at 140 + 198 = 338, so they
    // overlap by 8 and look joined. Moving one alone opens a gap.
    droneRect.Place(centre, centre, centre, {0, 420}, {390, 180});
    UiImage& drone = droneRect.GetGameObject().AddComponent<UiImage>();
    drone.SetTexture(find(RewardCaseLook::DroneName));
    drone.SetRaycastTarget(false);

    if (daily)
    {
        UiText& title = LocalisedLabel(ui, screen, "Title", "vip_daily_title", TextRole::Title);
        title.GetRectTransform().Place(centre, centre, centre, {0, 640}, {960, 120});
        title.SetAlignment(Alignment::MiddleCenter);
        title.SetBestFit(true, 56, 84);
        title.SetColor(Color::Hex(0xFFCC33));
    }
    UiText& hint = LocalisedLabel(ui, screen, "Hint", "reward_case_tap", TextRole::Title);
    hint.GetRectTransform().Place(centre, centre, centre, {0, -170}, {900, 110});
    hint.SetAlignment(Alignment::MiddleCenter);
    hint.SetBestFit(true, 48, 72);

    // The prize covers y -350 to -110 and the hint -225 to -115, so they share one space and are
    // readable only one at a time.
    RectTransform& popup = ui.Element(screen, "Prize");
    popup.Place(centre, centre, centre, {0, -230}, {700, 240});
    // No texture yet: the prize is not known while the case is built, so the view gets this image
    // and the list of prize skins.
    UiImage& prizeSkin = Picture(ui, popup, "Icon", {-130, 0}, {210, 210}, NoTexture);
    UiText& count = ui.Label(popup, "Count", "", TextRole::Title);
    count.GetRectTransform().Place(centre, centre, centre, {120, 0}, {360, 200});
    count.SetFontSize(110);
    count.SetAlignment(Alignment::MiddleLeft);
    count.SetColor(Color::Hex(0xFFCC33));

    RectTransform& buttons = ui.Element(screen, "Buttons");
    // Anchored and pivoted at the bottom centre, so 220 is the distance from the screen's lower
    // edge. The tween's button positions count from the same point.
    buttons.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 220}, {1000, 150});
    UiFactory::ButtonParts close = ui.Button(buttons, "Close", "", ButtonKind::Primary);
    // With two buttons this one spans x -440 to -20 and "More" 20 to 440, a gap of 40; alone it
    // stands in the centre.
    close.rect->Place(centre, centre, centre, {kind == Kind::Timed ? -230.0f : 0.0f, 0}, {420, 140});
    close.label->GetGameObject().AddComponent<TextLocalization>().SetId(
        daily ? "reward_case_next" : "reward_case_take", *close.label);
    close.label->SetBestFit(true, 36, 52);
    CommonRewardCaseView::Parts parts;
    parts.downButtons.push_back(close.button);
    // Stays null except for Kind::Timed, and the switch below dereferences it for that kind, so
    // the two conditions must change together.
    Button* more = nullptr;
    if (kind == Kind::Timed)
    {
        UiFactory::ButtonParts moreParts = ui.Button(buttons, "More", "", ButtonKind::Secondary);
        moreParts.rect->Place(centre, centre, centre, {230, 0}, {420, 140});
        moreParts.label->GetGameObject().AddComponent<TextLocalization>().SetId("reward_case_more",
                                                                                *moreParts.label);
        moreParts.label->SetBestFit(true, 32, 52);
        more = moreParts.button;
        parts.downButtons.push_back(more);
    }

    RectTransform& flashRect = ui.Element(screen, "Flash");
    flashRect.Stretch();
    UiImage& flash = flashRect.GetGameObject().AddComponent<UiImage>();
    flash.SetColor(Color(1, 1, 1, 0));
    // The flash lies over the whole case, buttons included; as a raycast target it would swallow
    // their presses even while transparent.
    flash.SetRaycastTarget(false);

    RewardCaseTween& tween = root.AddComponent<RewardCaseTween>();
    RewardCaseTween::Parts moves;
    moves.drone = &droneRect;
    moves.droneCase = &caseRect;
    moves.downButtons = &buttons;
    moves.blockPanel = &block;
    moves.pressToOpenHint = &hint;
    moves.flash = &flash;
    // The shown positions repeat the Place calls above for the drone, the case and the button row.
    // Move an element there and its target here must follow, or the tween brings it to the old
    // spot.
    moves.droneShown = {0, 420};
    moves.droneAbove = {0, 1500};
    moves.caseShown = {0, 140};
    moves.buttonsShown = {0, 220};
    // At -400 the top of the 150-high row is at -250, below the screen's edge; at x 1400 its left
    // end is still 900 right of the centre.
    moves.buttonsBelow = {0, -400};
    moves.buttonsRight = {1400, 220};
    tween.SetParts(moves);

    parts.rewardCaseTween = &tween;
    parts.openCase = &openCase;
    parts.close = close.button;
    parts.rewardPopup = &popup.GetGameObject();
    parts.rewardSkin = &prizeSkin;
    parts.rewardCount = &count;
    parts.rewardCase = &caseImage;
    parts.caseCloseSkin = find(RewardCaseLook::ClosedName);
    parts.caseOpenSkin = find(RewardCaseLook::OpenName);
    // Skins are told apart only by their place in this list, so inserting one shifts all after it.
    // The badges are indexed by the BonusType value, so BadgeNames must keep the order of that
    // enum.
    parts.prizeSkins = {find(RewardCaseLook::GoldName),
                        find(RewardCaseLook::CrystalsName),
                        find(BonusLook::BadgeNames[static_cast<std::size_t>(BonusType::TripleShot)]),
                        find(BonusLook::BadgeNames[static_cast<std::size_t>(BonusType::SecondTurret)]),
                        find(BonusLook::BadgeNames[static_cast<std::size_t>(BonusType::SmallCannon)]),
                        find(RewardCaseLook::LifeName),
                        find(RewardCaseLook::LifeName)};
    parts.openedCaseClip = Clip(scene, "case_open");
    parts.buttonClickClip = Clip(scene, "case_click");
    switch (kind)
    {
    case Kind::Daily:
        root.AddComponent<DailySubscriptionCaseView>().SetParts(parts);
        break;
    case Kind::Boss:
        root.AddComponent<CommonRewardCaseView>().SetParts(parts);
        break;
    // This case declares a reference without braces, which compiles only while it is the last
    // label: a case added after it would jump past the initialisation.
    case Kind::Timed:
        RewardCaseView& view = root.AddComponent<RewardCaseView>();
        view.SetParts(parts);
        view.SetMore(*more);
        break;
    }
}
} // namespace

void RewardCase::Register(Scene& scene)
{
    scene.RegisterTemplate(CaseName, [](GameObject& root) { BuildCase(root, Kind::Timed); });
    scene.RegisterTemplate(DailyCaseName, [](GameObject& root) { BuildCase(root, Kind::Daily); });
    scene.RegisterTemplate(BossCaseName, [](GameObject& root) { BuildCase(root, Kind::Boss); });
}

RectTransform& RewardCase::Build(Scene& scene, RectTransform& section)
{
    UiFactory ui(scene);
    TextureStore* textures = Textures(scene);
    RectTransform& overlay = ui.OverlayCanvas(CanvasName, 32).GetRectTransform();
    // Sits on the overlay rather than in the section, so it does not leave with the menu when play
    // starts.
    overlay.GetGameObject().AddComponent<BossRewardCaseView>().SetParts(overlay, BossCaseName);

    // The holder view goes on this slot and gets the panel as a separate object, so hiding the
    // panel does not switch off the view that counts down.
    RectTransform& slot = ui.Element(section, "Reward Case Slot");
    slot.Stretch();
    RectTransform& panel = ui.Element(slot, "Reward Case Button");
    panel.Place({0, 1}, {0, 1}, {0, 1}, {margin, -cornerTop}, {cornerWidth, cornerHeight + 70});
    UiFactory::ButtonParts open = ui.Button(panel, "Open", "", ButtonKind::Secondary);
    // Anchored across the panel's top edge, so a width of 0 means exactly the panel's width.
    open.rect->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, cornerHeight + 70});
    open.label->GetGameObject().SetActive(false);
    // Measured from the button's bottom, the icon covers 51 to 151 and the timer 6 to 56; the
    // small overlap is why the timer is made after it, on top.
    UiImage& icon = Picture(ui, *open.rect, "Icon", {0, 22}, {112, 100},
                            textures ? textures->FindByName(RewardCaseLook::ClosedName) : NoTexture);
    (void)icon;
    UiText& timer = ui.Label(*open.rect, "Timer", "", TextRole::Button);
    timer.GetRectTransform().Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-16, 50});
    timer.SetAlignment(Alignment::MiddleCenter);
    timer.SetBestFit(true, 26, 40);
    timer.SetRaycastTarget(false);
    ShakeTween& shake = open.rect->GetGameObject().AddComponent<ShakeTween>();
    shake.SetStages({{{0, 0, 8}, 0.07f}, {{0, 0, -8}, 0.14f}, {{0, 0, 6}, 0.12f}, {{0, 0, 0}, 0.07f}});

    RewardCaseHolderView::Parts parts;
    parts.panel = &panel.GetGameObject();
    parts.showCase = open.button;
    parts.timerText = &timer;
    parts.rewardCaseParent = &overlay;
    parts.rewardCaseAsset = CaseName;
    parts.shakeTween = &shake;
    parts.shakeTime = 2.5f;
    slot.GetGameObject().AddComponent<RewardCaseHolderView>().SetParts(std::move(parts));
    return overlay;
}

} // namespace Veltmoor::Screens
