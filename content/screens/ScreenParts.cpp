/*
 * Makes the decorative shapes and labels that the screens compose their layouts from. Each
 * function adds an element under the given parent, sets it up and returns a reference, so the
 * caller can go on to recolour, move or hide it. Streak and Heart are assembled from the same
 * simple images, and none of the pieces takes presses, so they can lie on a button without
 * blocking it.
 */
#include "content/screens/ScreenParts.h"

#include "game/services/TextLocalization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

// Anchors and pivot are all central, so `at` is an offset from the parent's centre and turning the
// shape spins it in place.
UiImage& Shape(UiFactory& ui, RectTransform& parent, const char* name, Vector2 at, Vector2 size, Color color,
               bool ellipse, float radius)
{
    constexpr Vector2 middle{0.5f, 0.5f};
    RectTransform& rect = ui.Element(parent, name);
    rect.Place(middle, middle, middle, at, size);
    UiImage& image = rect.GetGameObject().AddComponent<UiImage>();
    image.SetColor(color);
    if (ellipse) image.SetShape(ImageShape::Ellipse);
    image.SetCornerRadius(radius);
    image.SetRaycastTarget(false);
    return image;
}

RectTransform& Streak(UiFactory& ui, RectTransform& button)
{
    RectTransform& shine = ui.Element(button, "Shine");
    shine.Stretch(6);
    // The mask cuts the streak off at the button's edge, 6 units in. The caller gets the streak,
    // not this frame, since the streak is the part that moves.
    shine.GetGameObject().AddComponent<RectMask>();
    RectTransform& streak = ui.Element(shine, "Streak");
    // Tilted so that its up, the way it runs, points right: it crosses from the left edge.
    streak.Place({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {170, 30});
    // Turned by -65 degrees, its up becomes about (0.91, 0.42): mostly rightward and a little
    // upward.
    streak.GetTransform().SetLocalEulerAngles({0, 0, -65});
    UiImage& image = streak.GetGameObject().AddComponent<UiImage>();
    image.SetColor(Color(1, 1, 1, 0.28f));
    image.SetCornerRadius(14);
    image.SetRaycastTarget(false);
    streak.GetGameObject().SetActive(false);
    return streak;
}

RectTransform& Heart(UiFactory& ui, RectTransform& parent, Vector2 at, float size)
{
    const Color life = Color::Hex(0xFF5A6E);
    const Vector2 centre{0.5f, 0.5f};
    RectTransform& heart = ui.Element(parent, "Heart");
    heart.Place(centre, centre, centre, at, {size, size});
    // For size 200 the lobes are 112 wide and reach x -96 and 96, and the turned square's corner
    // reaches y -99, so the heart just fits its box.
    const float lobe = size * 0.56f;
    Shape(ui, heart, "Left", {-size * 0.2f, size * 0.12f}, {lobe, lobe}, life, true);
    Shape(ui, heart, "Right", {size * 0.2f, size * 0.12f}, {lobe, lobe}, life, true);
    UiImage& tip =
        Shape(ui, heart, "Tip", {0, -size * 0.1f}, {size * 0.56f, size * 0.56f}, life, false, size * 0.06f);
    tip.GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, 45});
    Shape(ui, heart, "Shine", {-size * 0.22f, size * 0.22f}, {size * 0.16f, size * 0.12f},
          Color::Hex(0xFFFFFF, 0.55f), true);
    return heart;
}

UiText& LocalisedLabel(UiFactory& ui, RectTransform& parent, const char* name, const char* id, TextRole role)
{
    UiText& text = ui.Label(parent, name, "", role);
    text.SetRaycastTarget(false);
    text.GetGameObject().AddComponent<TextLocalization>().SetId(id, text);
    return text;
}

UiText& CentredLabel(UiFactory& ui, RectTransform& parent, const char* name, const char* id, TextRole role,
                     Vector2 at, Vector2 size)
{
    const Vector2 centre{0.5f, 0.5f};
    UiText& text = ui.Label(parent, name, "", role);
    text.GetRectTransform().Place(centre, centre, centre, at, size);
    text.SetAlignment(Alignment::MiddleCenter);
    text.SetRaycastTarget(false);
    // Without an id no localisation component is added, so nothing competes with the text the
    // caller sets.
    if (id) text.GetGameObject().AddComponent<TextLocalization>().SetId(id, text);
    return text;
}

} // namespace Veltmoor::Screens
