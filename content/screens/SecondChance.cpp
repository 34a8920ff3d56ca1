/*
 * Builds the window that offers to continue by watching an advertisement or spending a life, or to
 * refuse. An Animator on the canvas drives it: any state can go to Open, HideAds, Continue or End,
 * and the last two lead on to Hidden, which switches the window off. Clip events call back into
 * SecondChanceView when a fade ends, so the game's reaction waits for the animation. The animator
 * and the view are therefore created before the clips, and the view receives its parts at the very
 * end.
 */
#include "content/screens/SecondChance.h"

#include "content/screens/ScreenParts.h"
#include "game/level/flow/SecondChanceView.h"
#include "game/services/TextLocalization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/AnimationBindings.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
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
constexpr Vector2 middle{0.5f, 0.5f};
constexpr float panelWidth = 900, panelHeight = 1140, buttonWidth = 720, buttonHeight = 150;

const Color crystal = Color::Hex(0x56D8FF);

// A wide rounded button with an icon slot on its left and a localised label.
UiFactory::ButtonParts WideButton(UiFactory& ui, RectTransform& parent, const char* name, const char* id,
                                  ButtonKind kind, Vector2 at)
{
    RectTransform& slot = ui.Element(parent, name);
    // The slot carries position and size and the button merely fills it, so callers place the
    // slot.
    slot.Place(middle, middle, middle, at, {buttonWidth, buttonHeight});
    UiFactory::ButtonParts button = ui.Button(slot, "Button", "", kind);
    button.rect->Stretch();
    // Stretched over the button, then 200 narrower and shifted right by 50: of the 720 width it
    // leaves 150 free on the left for the icon and 50 on the right.
    button.label->GetRectTransform().Place({0, 0}, {1, 1}, middle, {50, 0}, {-200, -20});
    button.label->GetGameObject().AddComponent<TextLocalization>().SetId(id, *button.label);
    return button;
}

// The advertisement's mark: a white disc with a green play triangle.
UiImage& PlayBadge(UiFactory& ui, RectTransform& parent, Vector2 at, float size)
{
    UiImage& badge = Shape(ui, parent, "Play", at, {size, size}, Color::Hex(0xFFFFFF, 0.95f), true);
    // The glyph is moved right by a sixteenth of the badge, 6 units at size 96, because a
    // triangle's bulk lies toward its flat left side and would look off centre.
    UiText& triangle = CentredLabel(ui, badge.GetRectTransform(), "Glyph", nullptr, TextRole::Button,
                                    {size / 16, 0}, {size, size});
    triangle.SetText("▶");
    triangle.SetColor(Color::Hex(0x2E9E57));
    return badge;
}

// The direction follows from the values: from < to opens, growing from 0.85 to full size with a
// slight overshoot; otherwise the panel shrinks back to 0.85. The ease on the first key shapes the
// way to the second, so the last key needs none.
AnimationClip Fade(const char* name, CanvasGroup& group, RectTransform& panel, float from, float to,
                   float seconds)
{
    AnimationClip clip(name);
    clip.Track<float>(AnimationBindings::Alpha(group), {{0, from, Ease::OutQuad}, {seconds, to}});
    const Vector2 small{0.85f, 0.85f}, full{1, 1};
    clip.Track<Vector2>(AnimationBindings::Scale(panel.GetGameObject().GetTransform()),
                        {{0, from < to ? small : full, from < to ? Ease::OutBack : Ease::InQuad},
                         {seconds, from < to ? full : small}});
    return clip;
}
} // namespace

void SecondChance::Build(Scene& scene, LevelProgressTween* levelProgress, ScoreCounterTween* score)
{
    UiFactory ui(scene);
    RectTransform& canvas = ui.OverlayCanvas(CanvasName, 40).GetRectTransform();
    // Everything visible hangs under this one object, so a single CanvasGroup fades the dim and
    // the panel together and a single switch hides both and lets presses through again.
    RectTransform& window = ui.Element(canvas, "Window");
    window.Stretch();
    CanvasGroup& group = window.GetGameObject().AddComponent<CanvasGroup>();
    UiImage& dim = window.GetGameObject().AddComponent<UiImage>();
    dim.SetColor(Color::Hex(0x0A0D18, 0.72f)); // catches every press under the window

    UiImage& panel = ui.Panel(window, "Panel");
    RectTransform& p = panel.GetRectTransform();
    // The rows below are placed from the panel's centre, so they must stay within 570 up or down;
    // the title reaches 530 and the refusal -475.
    p.Place(middle, middle, middle, {0, 60}, {panelWidth, panelHeight});

    CentredLabel(ui, p, "Title", "second_chance_title", TextRole::Title, {0, 470}, {820, 120});
    Heart(ui, p, {0, 300}, 200);
    CentredLabel(ui, p, "Hint", "second_chance_hint", TextRole::Body, {0, 150}, {800, 80})
        .SetColor(ui.Style().textSecondary);

    // The advertisement option with the bar that runs out under it.
    UiFactory::ButtonParts watch =
        WideButton(ui, p, "Watch Ad", "second_chance_watch", ButtonKind::Primary, {0, 10});
    RectTransform& play = watch.face->GetRectTransform();
    // Centred at x -270, the badge ends at -222, just short of the label, which starts at -210.
    PlayBadge(ui, play, {-buttonWidth / 2 + 90, 0}, 96);
    RectTransform& barSlot = ui.Element(p, "Ad Time");
    // The button above ends at y -65 and the bar starts at -81, which leaves 16 between them.
    barSlot.Place(middle, middle, middle, {0, -92}, {buttonWidth - 40, 22});
    UiFactory::BarParts bar = ui.ProgressBar(barSlot, "Bar", 1, Color::Hex(0x3FCF6E));
    bar.rect->Stretch();

    // One of the two life options is shown, by whether the purse holds a life.
    RectTransform& haveLife = ui.Element(p, "Have Life");
    haveLife.Place(middle, middle, middle, {0, -220}, {buttonWidth, buttonHeight});
    UiFactory::ButtonParts use =
        WideButton(ui, haveLife, "Use Life", "second_chance_use_life", ButtonKind::Secondary, {0, 0});
    Heart(ui, use.face->GetRectTransform(), {-buttonWidth / 2 + 90, 0}, 90);
    UiText& count = CentredLabel(ui, use.face->GetRectTransform(), "Count", nullptr, TextRole::Button,
                                 {buttonWidth / 2 - 80, 0}, {130, 80});
    count.SetColor(Color::White());

    // Has the same place and size as "Have Life", and both are built active, so they overlap until
    // the view leaves only one on.
    RectTransform& noLife = ui.Element(p, "No Life");
    noLife.Place(middle, middle, middle, {0, -220}, {buttonWidth, buttonHeight});
    UiFactory::ButtonParts buy =
        WideButton(ui, noLife, "Buy Life", "second_chance_buy_life", ButtonKind::Secondary, {0, 0});
    Heart(ui, buy.face->GetRectTransform(), {-buttonWidth / 2 + 90, 0}, 90);
    UiImage& gem = Shape(ui, buy.face->GetRectTransform(), "Crystal", {buttonWidth / 2 - 120, 0}, {46, 46},
                         crystal, false, 6);
    // A square turned on its corner makes the crystal's diamond.
    gem.GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, 45});
    UiText& price = CentredLabel(ui, buy.face->GetRectTransform(), "Price", nullptr, TextRole::Button,
                                 {buttonWidth / 2 - 58, 0}, {80, 80});
    price.SetColor(Color::Hex(0xC8F1FF));
    // A worksheet may price the life pack at an advertisement, as the shop's free packs: the mark of an
    // advertisement then stands where the crystal price would.
    UiImage& forAd = PlayBadge(ui, buy.face->GetRectTransform(), {buttonWidth / 2 - 80, 0}, 64);
    // The mark covers x 248 to 312, across both the crystal and the price, so it can be shown only
    // in their stead.
    forAd.GetGameObject().SetActive(false);

    // Refusing is a plain text link, quieter than the offers.
    RectTransform& refuse = ui.Element(p, "Refuse");
    refuse.Place(middle, middle, middle, {0, -420}, {560, 110});
    // The label takes no presses, so this invisible image gives the button an area to hit, 560 by
    // 110 and thus easier to tap than the words.
    UiImage& refuseHit = refuse.GetGameObject().AddComponent<UiImage>();
    refuseHit.SetColor(Color::Clear());
    Button& refuseButton = refuse.GetGameObject().AddComponent<Button>();
    refuseButton.SetTargetGraphic(&refuseHit);
    CentredLabel(ui, refuse, "Label", "second_chance_refuse", TextRole::Body, {0, 0}, {560, 110})
        .SetColor(ui.Style().textSecondary);

    // The window's animation runs on real time: it opens over a frozen game.
    // On the canvas, which stays active: the window itself (its dim swallows every press) is switched off
    // while hidden.
    Animator& animator = canvas.GetGameObject().AddComponent<Animator>();
    animator.SetUnscaledTime(true);
    SecondChanceView& view = canvas.GetGameObject().AddComponent<SecondChanceView>();
    // Off from the start, without waiting for the animator to play "Hidden".
    window.GetGameObject().SetActive(false);
    AnimationClip hidden("Hidden");
    // A pose rather than a motion: one key at time 0 for each track. Active is a float track, 0
    // for off and 1 for on.
    hidden.Track<float>(AnimationBindings::Alpha(group), {{0, 0}})
        .Track<float>(AnimationBindings::Active(window.GetGameObject()), {{0, 0, Ease::Linear, true}});
    // The "Opened" event repeats the fade's 0.3 seconds, so the view activates the offer once the
    // window is fully open; change both numbers together. The tracks and the event at time 0 undo
    // what "HideAds" left behind: the dimmed face and the disabled button.
    AnimationClip open = Fade("Open", group, p, 0, 1, 0.3f);
    // Each offer brings the advertisement back, though the window of an earlier one ran out.
    open.Track<float>(AnimationBindings::Active(window.GetGameObject()), {{0, 1, Ease::Linear, true}})
        .Track<float>(AnimationBindings::GraphicAlpha(*watch.face), {{0, 1}})
        .AddEvent(0, "AdsBack", [watch] { watch.button->SetInteractable(true); })
        .AddEvent(0.3f, "Opened", [&view] { view.ActivateSecondChance(); });
    // Only the advertisement option goes; the window stays open for the others. The button is
    // disabled when the dimming ends, not when it starts. The events copy `watch`, since it is a
    // local of Build and a reference would dangle by the time they fire.
    AnimationClip hideAds("HideAds");
    hideAds
        .Track<float>(AnimationBindings::GraphicAlpha(*watch.face), {{0, 1, Ease::OutQuad}, {0.25f, 0.35f}})
        .AddEvent(0.25f, "AdsGone", [watch] { watch.button->SetInteractable(false); });
    // The view hears of the choice at 0.25, the end of the fade, so play resumes only after the
    // window has faded out. "End" follows the same pattern for a refusal.
    AnimationClip continuing = Fade("Continue", group, p, 1, 0, 0.25f);
    continuing.AddEvent(0.25f, "Continued", [&view] { view.UseSecondChance(); });
    AnimationClip end = Fade("End", group, p, 1, 0, 0.25f);
    end.AddEvent(0.25f, "Refused", [&view] { view.Refuse(); });
    animator.AddState("Hidden", hidden);
    animator.AddState("Open", open);
    animator.AddState("HideAds", hideAds);
    animator.AddState("Continue", continuing);
    animator.AddState("End", end);
    // Starting from any state lets a choice close the window whether or not "HideAds" has already
    // played.
    animator.AddTransition(std::string(Animator::AnyState), "Open", "Open");
    animator.AddTransition(std::string(Animator::AnyState), "HideAds", "HideAds");
    animator.AddTransition(std::string(Animator::AnyState), "Continue", "Continue");
    animator.AddTransition(std::string(Animator::AnyState), "End", "End");
    // The fades end at zero alpha with the window still active, and its dim would go on swallowing
    // presses; "Hidden" switches it off. "Open" and "HideAds" have no exit, so the window waits
    // there for a choice.
    animator.AddExitTransition("Continue", "Hidden");
    animator.AddExitTransition("End", "Hidden");

    SecondChanceView::Parts parts;
    parts.animator = &animator;
    parts.levelProgressTween = levelProgress;
    parts.scoreCounterTween = score;
    parts.adsTimeProgress = bar.fill;
    parts.existLifePopup = &haveLife.GetGameObject();
    parts.notExistLifePopup = &noLife.GetGameObject();
    parts.watchAds = watch.button;
    parts.useLife = use.button;
    parts.buyLife = buy.button;
    parts.refuseButtons = {&refuseButton};
    parts.lifeCount = &count;
    parts.lifePrice = &price;
    parts.lifeCrystal = &gem.GetGameObject();
    parts.lifeForAd = &forAd.GetGameObject();
    // The view has existed since before the clips, whose events refer to it, but it can work only
    // from here on, when all its parts are built.
    view.SetParts(std::move(parts));
}

} // namespace Veltmoor::Screens
