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
    shine.GetGameObject().AddComponent<RectMask>();
    RectTransform& streak = ui.Element(shine, "Streak");
    // Tilted so that its up, the way it runs, points right: it crosses from the left edge.
    streak.Place({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {170, 30});
    streak.GetTransform().SetLocalEulerAngles({0, 0, -65});
    UiImage& image = streak.GetGameObject().AddComponent<UiImage>();
    image.SetColor(Color(1, 1, 1, 0.28f));
    image.SetCornerRadius(14);
    image.SetRaycastTarget(false);
    streak.GetGameObject().SetActive(false);
    return streak;
}

UiText& LocalisedLabel(UiFactory& ui, RectTransform& parent, const char* name, const char* id, TextRole role)
{
    UiText& text = ui.Label(parent, name, "", role);
    text.SetRaycastTarget(false);
    text.GetGameObject().AddComponent<TextLocalization>().SetId(id, text);
    return text;
}

} // namespace Veltmoor::Screens
