/*
 * Builds the pause canvas in two parts: a panel with the dim, a touch area and a card, and a
 * button parked above the screen's top edge. The button's motion belongs to PauseTween, while
 * PauseView ties together the panel's group, the button, the touch that resumes and the tween.
 * Build gives back the tween so that another screen can move the button too.
 */
#include "content/screens/Pause.h"

#include "game/level/flow/PauseTween.h"
#include "game/level/flow/PauseView.h"
#include "game/presentation/TouchScreenDetector.h"
#include "game/services/TextLocalization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
// Right edge, under the level progress and beside the level gold; parked above the screen between levels.
constexpr float buttonSize = 116;
// Measured from the top right corner to the button's own top right corner. Shown, it is 36 in and
// 300 down; parked, its lower edge is still 84 above the screen, as 200 less the size of 116.
const Vector2 shown{-36, -300}, parked{-36, 200};

// Two rounded bars: the sign every player reads as "pause".
void PauseSign(UiFactory& ui, RectTransform& button)
{
    // Each bar is 20 wide and centred 17 from the middle, so it covers 7 to 27 on its side and
    // leaves a gap of 14.
    for (const float x : {-17.0f, 17.0f})
    {
        RectTransform& bar = ui.Element(button, "Bar");
        bar.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {20, 52});
        UiImage& image = bar.GetGameObject().AddComponent<UiImage>();
        image.SetColor(ui.Style().textPrimary);
        image.SetCornerRadius(6);
        image.SetRaycastTarget(false);
    }
}
} // namespace

PauseTween& Pause::Build(Scene& scene)
{
    UiFactory ui(scene);
    // Over the play HUD and the end screens, under the second chance, whose offer freezes the game anyway.
    RectTransform& canvas = ui.OverlayCanvas(CanvasName, 35).GetRectTransform();

    RectTransform& panel = ui.Element(canvas, "Panel");
    panel.Stretch();
    // One group over the dim, card and texts lets the view treat the panel as a whole.
    CanvasGroup& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    UiImage& dim = panel.GetGameObject().AddComponent<UiImage>();
    dim.SetColor(Color(0.03f, 0.04f, 0.1f, 0.72f));
    // Made before the card, so it lies beneath it. It still gets touches there because the card
    // and its texts are not raycast targets; making one of them a target would leave a spot that
    // does not resume.
    PointerArea& area = ui.TapArea(panel, "Touch");
    area.GetRectTransform().Stretch();
    TouchScreenDetector& unpause = area.GetGameObject().AddComponent<TouchScreenDetector>();

    UiImage& card = ui.Panel(panel, "Card");
    card.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {720, 420});
    card.SetRaycastTarget(false);
    UiText& title = ui.Label(card.GetRectTransform(), "Title", "", TextRole::Title);
    title.GetRectTransform().Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {0, 150});
    title.SetAlignment(Alignment::MiddleCenter);
    title.SetColor(ui.Style().gold);
    title.SetRaycastTarget(false);
    title.GetGameObject().AddComponent<TextLocalization>().SetId("pause", title);
    UiText& hint = ui.Label(card.GetRectTransform(), "Hint", "", TextRole::Button);
    hint.GetRectTransform().Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 70}, {-60, 120});
    hint.SetAlignment(Alignment::MiddleCenter);
    hint.SetColor(ui.Style().textSecondary);
    hint.SetRaycastTarget(false);
    hint.GetGameObject().AddComponent<TextLocalization>().SetId("pause_tap_to_resume", hint);

    // A child of the canvas and not of the panel, so the panel's group has no effect on it.
    UiFactory::ButtonParts button = ui.Button(canvas, "Pause Button", "", ButtonKind::Secondary);
    button.rect->Place({1, 1}, {1, 1}, {1, 1}, parked, {buttonSize, buttonSize});
    PauseSign(ui, *button.rect);
    PauseTween& tween = button.rect->GetGameObject().AddComponent<PauseTween>();
    // The tween gets the same parked place the button was just built at, so its hidden state and
    // its first state match.
    tween.SetParts({shown, 0.3f, 0.25f, parked, 0.2f}, *button.rect);

    PauseView& view = canvas.GetGameObject().AddComponent<PauseView>();
    view.SetParts({&group, button.button, &unpause, &tween});
    return tween;
}

} // namespace Veltmoor::Screens
