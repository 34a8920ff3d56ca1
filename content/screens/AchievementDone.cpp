/*
 * Splits the announcement into a card template and the canvas it opens on. Register stores
 * BuildCard under TemplateName, and Build gives that same name to an AchievementsView together
 * with both end screens and the canvas object. The template therefore has to be registered before
 * the view opens its first card. BuildCard creates the widgets and wires them into an
 * AchievementDoneView on the card's root.
 */
#include "content/screens/AchievementDone.h"

#include "game/achievements/AchievementDoneView.h"
#include "game/achievements/AchievementsView.h"
#include "game/services/TextLocalization.h"
#include "platform/audio/AudioSystem.h"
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

// Fills the root it is given. The names Window, Close and Button are part of ClosePath, so
// renaming one here breaks that path. Labels start empty: the fixed ones get a localization id,
// the others go to the view.
void BuildCard(GameObject& root)
{
    UiFactory ui(root.GetScene());
    RectTransform& card = RectTransform::Of(root);
    card.Stretch();
    // A dim veil over the end screen: the card must be closed before the next touch.
    UiImage& veil = card.GetGameObject().AddComponent<UiImage>();
    veil.SetColor(Color::Hex(0x000000, 0.45f));

    UiImage& window = ui.Panel(card, "Window");
    RectTransform& w = window.GetRectTransform();
    w.Place(centre, centre, centre, {0, 60}, {860, 1120});
    UiText& title = ui.Label(w, "Title", "", TextRole::Title);
    // The rows hang from the window's top edge, with negative y pointing down: title 50 to 160,
    // picture frame 190 to 690, then the three text lines down to 880. The button's slot covers
    // 960 to 1080 of the 1120.
    title.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {780, 110});
    title.SetAlignment(Alignment::MiddleCenter);
    title.SetColor(ui.Style().gold);
    title.GetGameObject().AddComponent<TextLocalization>().SetId("achievement_done_title", title);

    RectTransform& frame = ui.Element(w, "Icon Frame");
    frame.Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -190}, {330, 500});
    UiImage& frameImage = frame.GetGameObject().AddComponent<UiImage>();
    frameImage.SetColor(ui.Style().well);
    frameImage.SetCornerRadius(24);
    frameImage.SetBorder(6, ui.Style().gold);
    RectTransform& iconRect = ui.Element(frame, "Icon");
    // The inset of 14 exceeds the frame's border of 6, so the picture does not cover the gold
    // edge.
    iconRect.Stretch(14);
    UiImage& icon = iconRect.GetGameObject().AddComponent<UiImage>();
    icon.SetCornerRadius(14);

    UiText& unlocked = ui.Label(w, "Unlocked", "", TextRole::Small);
    unlocked.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -705}, {780, 44});
    unlocked.SetAlignment(Alignment::MiddleCenter);
    unlocked.SetColor(ui.Style().textSecondary);
    unlocked.GetGameObject().AddComponent<TextLocalization>().SetId("achievement_unlocked", unlocked);
    UiText& description = ui.Label(w, "Description", "", TextRole::Button);
    description.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -755}, {780, 70});
    description.SetAlignment(Alignment::MiddleCenter);
    UiText& progress = ui.Label(w, "Progress", "", TextRole::Body);
    progress.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -830}, {780, 50});
    progress.SetAlignment(Alignment::MiddleCenter);
    progress.SetColor(ui.Style().primary);

    RectTransform& slot = ui.Element(w, "Close");
    slot.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {440, 120});
    UiFactory::ButtonParts close = ui.Button(slot, "Button", "", ButtonKind::Secondary);
    close.rect->Stretch();
    close.label->GetGameObject().AddComponent<TextLocalization>().SetId("skins_close", *close.label);

    auto& view = root.AddComponent<Achievements::AchievementDoneView>();
    // Passes the window's transform and not the root's, so scaling it leaves the veil stretched
    // over the screen.
    view.SetInfoParts({&w.GetGameObject().GetTransform(), &icon, &description, &progress, close.button});
    // Stays null in a scene without an AudioSystem.
    const AudioClip* clip = nullptr;
    if (const auto* audio = root.GetScene().GetSystem<AudioSystem>()) clip = audio->Clips().Find("button");
    view.SetLook({.hideSize = {0.2f, 0.2f, 1},
                  .showSize = {1, 1, 1},
                  .showDuration = 0.35f,
                  .hideDuration = 0.2f,
                  .closeWindow = clip});
}
} // namespace

void AchievementDone::Register(Scene& scene)
{
    scene.RegisterTemplate(TemplateName, &BuildCard);
}

void AchievementDone::Build(Scene& scene, WinGameView& win, LoseGameView& lose)
{
    UiFactory ui(scene);
    RectTransform& canvas = ui.OverlayCanvas(CanvasName, 35).GetRectTransform();
    // The view sits on the canvas and also receives that canvas's object as the place for its
    // cards.
    canvas.GetGameObject().AddComponent<Achievements::AchievementsView>().SetParts(
        {&win, &lose, TemplateName, &canvas.GetGameObject()});
}

} // namespace Veltmoor::Screens
