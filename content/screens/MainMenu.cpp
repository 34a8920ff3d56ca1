/*
 * Builds the menu over the start area: a full-size root holding a top section with the title and
 * level pill, and a middle section with the call to play, the slider track and the finger. Build
 * places each part once, in anchors and reference units, and then hands the moving ones to
 * MainMenuTween, which does all later motion. The pieces are decoration and take no touches. The
 * widgets it gives back let the rest of the main screen fill in the level and hang buttons in the
 * top section.
 */
#include "content/screens/MainMenu.h"

#include "game/presentation/MainMenuTween.h"
#include "game/services/TextLocalization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
// Reference units (1080 × 1920). The top section hangs from the top edge under the currency pills; the
// middle one sits between it and the upgrade panel, whose tabs start about 1070 below the top.
constexpr float upHeight = 560, middleWidth = 900, middleHeight = 300, middleY = 90;
// The inset is used twice: for the finger's first place and for the tween's left offset, so both
// agree on where the sweep begins.
constexpr float trackWidth = 760, fingerTravelInset = 70;

// Gives back the text and not the pill, since the text is what changes; it starts empty and is
// filled from outside.
UiText& LevelPill(UiFactory& ui, RectTransform& up)
{
    RectTransform& pill = ui.Element(up, "Level");
    // Hung 40 above the section's bottom edge. With the section 560 high the pill lies 416 to 520
    // below the top, clear of the title, which ends at 350.
    pill.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {460, 104});
    UiImage& back = pill.GetGameObject().AddComponent<UiImage>();
    back.SetColor(ui.Style().panel);
    // Half of the height of 104, which makes the ends full half circles; change the two together.
    back.SetCornerRadius(52);
    back.SetBorder(ui.Style().borderWidth, ui.Style().panelBorder);
    back.SetShadow(ui.Style().shadow);
    back.SetRaycastTarget(false);
    UiText& text = ui.Label(pill, "Text", "", TextRole::Button);
    text.GetRectTransform().Stretch(12);
    text.SetAlignment(Alignment::MiddleCenter);
    text.SetBestFit(true, 30, 52);
    text.SetRaycastTarget(false);
    return text;
}

// A fingertip pressing on the track: a soft ring where it touches and the finger above it.
RectTransform& Finger(UiFactory& ui, RectTransform& slider)
{
    RectTransform& finger = ui.Element(slider, "Finger");
    // Anchored to the track's left end, so x counts from there and the start is 70 along the
    // track. The ring and tip are children and move with this one element.
    finger.Place({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {fingerTravelInset, 0}, {140, 140});
    RectTransform& ring = ui.Element(finger, "Touch");
    ring.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96});
    UiImage& touch = ring.GetGameObject().AddComponent<UiImage>();
    touch.SetShape(ImageShape::Ellipse);
    touch.SetColor(Color::Hex(0xFFFFFF, 0.18f));
    touch.SetBorder(5, Color::Hex(0xFFFFFF, 0.7f));
    touch.SetRaycastTarget(false);
    RectTransform& tip = ui.Element(finger, "Tip");
    // The pivot is at the bottom, so the finger stands upwards from the ring's centre, shifted a
    // little right and 16 down to overlap the place it presses.
    tip.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {14, -16}, {54, 112});
    UiImage& skin = tip.GetGameObject().AddComponent<UiImage>();
    skin.SetColor(Color::Hex(0xFFF6D5));
    skin.SetGradientBottom(Color::Hex(0xE8D9A8));
    skin.SetCornerRadius(28);
    skin.SetBorder(4, Color::Hex(0xC9B88A));
    skin.SetShadow(ui.Style().shadow);
    skin.SetRaycastTarget(false);
    RectTransform& nail = ui.Element(tip, "Nail");
    nail.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 12}, {30, 34});
    UiImage& nailImage = nail.GetGameObject().AddComponent<UiImage>();
    nailImage.SetColor(Color::Hex(0xFFFFFF, 0.75f));
    nailImage.SetCornerRadius(14);
    nailImage.SetRaycastTarget(false);
    return finger;
}
} // namespace

MainMenu::Widgets MainMenu::Build(Scene& scene, RectTransform& canvas)
{
    UiFactory ui(scene);
    RectTransform& menu = ui.Element(canvas, "Main Menu");
    menu.Stretch();

    RectTransform& up = ui.Element(menu, "Up Section");
    // Anchored to both top corners, so a width of 0 means the full width of the canvas; only the
    // height is fixed.
    up.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, upHeight});
    UiText& title = ui.Label(up, "Title", "VELTMOOR", TextRole::Title);
    title.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -160}, {960, 190});
    title.SetAlignment(Alignment::MiddleCenter);
    // Best fit is off, so the font size set next is the one that holds.
    title.SetBestFit(false, 132, 132);
    title.SetFontSize(132);
    title.SetColor(ui.Style().gold);
    title.SetRaycastTarget(false);
    UiText& level = LevelPill(ui, up);

    RectTransform& middle = ui.Element(menu, "Middle Section");
    // On a canvas 1920 high the centre lies 870 below the top, so the section spans 720 to 1020
    // and stays 50 clear of the upgrade tabs.
    middle.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, middleY}, {middleWidth, middleHeight});
    UiText& call = ui.Label(middle, "Slide To Play", "", TextRole::Button);
    call.GetRectTransform().Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 10}, {0, 80});
    call.SetAlignment(Alignment::MiddleCenter);
    call.SetRaycastTarget(false);
    // The label is made empty because its words come from the text id, in the language in use.
    call.GetGameObject().AddComponent<TextLocalization>().SetId("slide_to_play", call);

    RectTransform& slider = ui.Element(middle, "Slider");
    // Pivoted on its own centre, 110 above the section's bottom edge, so a change of track height
    // grows it evenly both ways.
    slider.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 110}, {trackWidth, 40});
    UiImage& track = slider.GetGameObject().AddComponent<UiImage>();
    track.SetColor(ui.Style().well);
    track.SetCornerRadius(20);
    track.SetBorder(ui.Style().borderWidth, ui.Style().panelBorder);
    track.SetRaycastTarget(false);
    // Arrow heads at both ends say the track is for sliding.
    for (const float x : {0.0f, 1.0f})
    {
        // The loop's x is both the anchor and the choice of side: 0 gives the left end with an
        // offset of -36, 1 the right end with +36. An arrow 48 wide thus begins 12 beyond the
        // track.
        UiText& arrow = ui.Label(slider, "Arrow", x == 0 ? "◀" : "▶", TextRole::Small);
        arrow.GetRectTransform().Place({x, 0.5f}, {x, 0.5f}, {0.5f, 0.5f}, {x == 0 ? -36.0f : 36.0f, 0},
                                       {48, 48});
        arrow.SetAlignment(Alignment::MiddleCenter);
        arrow.SetColor(ui.Style().textSecondary);
        arrow.SetRaycastTarget(false);
    }
    // Made after the arrows, so it is drawn over them and the track.
    RectTransform& finger = Finger(ui, slider);

    MainMenuTween& tween = menu.GetGameObject().AddComponent<MainMenuTween>();
    // At -1100 the middle section, 900 wide, has its right edge at -650 from the centre, past the
    // screen's left edge at -540. A wider section needs a hide position further out.
    tween.SetParts({.middleSectionShowPosX = 0,
                    .middleSectionHidePosX = -1100,
                    .leftOffset = {fingerTravelInset, 0},
                    .fingerMoveDirection = 1.1f},
                   {&up, &middle, &slider, &finger});
    return {&tween, &level, &up};
}

} // namespace Veltmoor::Screens
