/*
 * Builds styled UI pieces by creating a rect under a parent, adding components to its object and
 * setting them from style_. The larger pieces are made from the smaller ones: Element creates the
 * rect, Rounded gives it an image, and Button adds a Label on top. Colours and sizes are read
 * while building, so a later change of style does not reach pieces that already exist. Most pieces
 * start centred at a default size, which the caller can then change through the returned rect or
 * component.
 */
#include "platform/ui/UiFactory.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Platform
{

namespace
{
constexpr Vector2 Centre{0.5f, 0.5f};

void Centred(RectTransform& rt, Vector2 size)
{
    rt.Place(Centre, Centre, Centre, {0, 0}, size);
}
} // namespace

UiFactory::UiFactory(Scene& scene, const UiStyle& style) : scene_(scene), style_(style) {}

Canvas& UiFactory::OverlayCanvas(std::string name, int sortOrder)
{
    RectTransform& rt = RectTransform::Create(scene_, std::move(name));
    Canvas& canvas = rt.GetGameObject().AddComponent<Canvas>();
    canvas.SetSortOrder(sortOrder);
    return canvas;
}

RectTransform& UiFactory::Element(RectTransform& parent, std::string name)
{
    return RectTransform::Create(parent, std::move(name));
}

// Adds a new image on each call, so call it once per object.
UiImage& UiFactory::Rounded(RectTransform& rect, Color color, float radius)
{
    UiImage& image = rect.GetGameObject().AddComponent<UiImage>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

UiImage& UiFactory::Panel(RectTransform& parent, std::string name)
{
    RectTransform& rt = Element(parent, std::move(name));
    Centred(rt, {900, 1000});
    UiImage& image = Rounded(rt, style_.panel, style_.cornerRadius);
    image.SetBorder(style_.borderWidth, style_.panelBorder);
    image.SetShadow(style_.shadow);
    return image;
}

UiText& UiFactory::Label(RectTransform& parent, std::string name, std::string text, TextRole role)
{
    RectTransform& rt = Element(parent, std::move(name));
    const float size = style_.TextSize(role);
    Centred(rt, {800, size * 1.5f});
    UiText& label = rt.GetGameObject().AddComponent<UiText>();
    label.SetText(std::move(text));
    const bool strong = role == TextRole::Title || role == TextRole::Button;
    label.SetFace(strong ? FontFace::Bold : FontFace::Regular);
    label.SetFontSize(size);
    // Best fit only shrinks: the role's size is the upper limit and minFitShare of it the lower.
    // At size 40 and a share of 0.5, long text may go down to 20.
    label.SetBestFit(true, size * style_.minFitShare, size);
    label.SetColor(role == TextRole::Small ? style_.textSecondary : style_.textPrimary);
    label.SetWrap(role == TextRole::Body || role == TextRole::Small);
    if (strong) label.SetShadow(Color(0, 0, 0, 0.25f), {0, -3});
    return label;
}

UiFactory::ButtonParts UiFactory::Button(RectTransform& parent, std::string name, std::string label,
                                         ButtonKind kind)
{
    RectTransform& rt = Element(parent, std::move(name));
    Centred(rt, {440, 130});
    const Color face = style_.ButtonColor(kind);
    UiImage& image = Rounded(rt, face, style_.cornerRadius);
    image.SetBorder(style_.borderWidth, face.Shade(style_.borderShade));
    image.SetGradientBottom(face.Shade(0.9f));
    image.SetShadow(style_.shadow);
    Platform::Button& button = rt.GetGameObject().AddComponent<Platform::Button>();
    SelectableLook look;
    look.useDisabledColor = true;
    look.disabledColor = style_.disabled;
    button.SetLook(look);
    // The look is set before this, so the button turns to the flat disabled colour at once. Making
    // it interactable later removes that colour but keeps the face ButtonColor gave for this kind.
    if (kind == ButtonKind::Disabled) button.SetInteractable(false);

    UiText& text = Label(rt, "Label", std::move(label), TextRole::Button);
    RectTransform& textRect = text.GetRectTransform();
    textRect.Stretch();
    // Once stretched, a negative size delta is an inset shared by both sides. With a corner radius
    // of 20 the width loses 56, 28 on each side, which keeps the text clear of the rounded
    // corners; the height loses 8 at top and bottom. A 440 by 130 button leaves 384 by 114 for the
    // text.
    textRect.SetSizeDelta({-2 * (style_.cornerRadius + 8), -16});
    return {&rt, &button, &image, &text};
}

UiFactory::BarParts UiFactory::ProgressBar(RectTransform& parent, std::string name, float amount, Color fill)
{
    RectTransform& rt = Element(parent, std::move(name));
    Centred(rt, {760, 56});
    UiImage& track = Rounded(rt, style_.well, 28);
    track.SetBorder(style_.borderWidth, style_.panelBorder);
    RectTransform& fillRect = Element(rt, "Fill");
    // The inset keeps the fill inside the track's border with a gap of 4 all round.
    fillRect.Stretch(style_.borderWidth + 4);
    UiImage& bar = Rounded(fillRect, fill, 28);
    bar.SetGradientBottom(fill.Shade(0.8f));
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillOrigin(FillOrigin::Left);
    bar.SetFillAmount(amount);
    // Touches pass through the fill to the track, so the bar reacts as one object whatever its
    // amount.
    bar.SetRaycastTarget(false);
    return {&rt, &track, &bar};
}

UiFactory::ToggleParts UiFactory::Switch(RectTransform& parent, std::string name, bool on)
{
    RectTransform& rt = Element(parent, std::move(name));
    Centred(rt, {132, 72});
    UiImage& track = Rounded(rt, style_.well, 36);
    track.SetBorder(style_.borderWidth, style_.panelBorder);

    // x serves as both anchor and pivot, so the knob hangs from the edge it names, 8 units in. On
    // the 132 wide switch it spans 68 to 124 at x = 1 and 8 to 64 at x = 0; being 56 high in 72,
    // it also has 8 above and below.
    auto knob = [&](RectTransform& holder, float x, Color color)
    {
        RectTransform& k = Element(holder, "Knob");
        k.Place({x, 0.5f}, {x, 0.5f}, {x, 0.5f}, {x < 0.5f ? 8.0f : -8.0f, 0}, {56, 56});
        UiImage& image = k.GetGameObject().AddComponent<UiImage>();
        image.SetShape(ImageShape::Ellipse);
        image.SetColor(color);
        image.SetShadow({Color(0, 0, 0, 0.3f), {0, -3}, 8});
        image.SetRaycastTarget(false);
    };
    RectTransform& lit = Element(rt, "On");
    lit.Stretch();
    UiImage& litTrack = Rounded(lit, style_.primary, 36);
    litTrack.SetBorder(style_.borderWidth, style_.primary.Shade(style_.borderShade));
    // The toggle sits on the parent object, whose track is the one image here left to catch
    // touches.
    litTrack.SetRaycastTarget(false);
    knob(lit, 1.0f, Color::White());
    // Has no track of its own: with "On" switched off, the well-coloured track behind shows
    // through.
    RectTransform& dark = Element(rt, "Off");
    dark.Stretch();
    knob(dark, 0.0f, style_.textSecondary);

    Toggle& toggle = rt.GetGameObject().AddComponent<Toggle>();
    toggle.SetTargetGraphic(&track);
    toggle.SetVisuals(&lit.GetGameObject(), &dark.GetGameObject());
    // SetVisuals has already shown the off state; this shows the requested one without raising an
    // event.
    toggle.SetIsOnWithoutNotify(on);
    return {&rt, &toggle};
}

UiFactory::ListParts UiFactory::ScrollList(RectTransform& parent, std::string name, float spacing)
{
    RectTransform& viewport = Element(parent, std::move(name));
    Centred(viewport, {800, 600});
    // Transparent but touchable, so a drag that starts between rows still scrolls.
    viewport.GetGameObject().AddComponent<UiImage>().SetColor(Color::Clear());
    // Clips the rows, and also keeps those scrolled out of view from being touched, since raycasts
    // honour masks.
    viewport.GetGameObject().AddComponent<RectMask>();
    RectTransform& content = Element(viewport, "Content");
    // Spans the viewport's width and is pinned by its top edge, so added rows make it grow
    // downwards. Its height starts at 0 and comes from the layout group, which fits it to the
    // rows.
    content.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    VerticalLayoutGroup& layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(spacing);
    // The group sets each row's width but leaves its height alone, which is why ListRow must size
    // its rows itself.
    layout.SetChildControl(true, false);
    layout.SetChildForceExpand(true, false);
    layout.SetFitContent(false, true);
    ScrollView& scroll = viewport.GetGameObject().AddComponent<ScrollView>();
    // SetRects demands that the content be a child of the viewport, which creating it through
    // Element above ensures.
    scroll.SetRects(viewport, content);
    return {&viewport, &scroll, &content};
}

UiImage& UiFactory::ListRow(const ListParts& list, std::string name, float height)
{
    RectTransform& row = Element(*list.content, std::move(name));
    // The height is given twice, as the row's own size and as its preferred height for layout;
    // change both together. The width of 0 is a placeholder that the list's layout group replaces.
    row.SetSizeDelta({0, height});
    row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(height);
    UiImage& image = Rounded(row, style_.well, style_.cornerRadius * 0.75f);
    image.SetBorder(2, style_.panelBorder);
    return image;
}

PointerArea& UiFactory::TapArea(RectTransform& parent, std::string name)
{
    RectTransform& rt = Element(parent, std::move(name));
    // Follows the parent's size. Later siblings lie on top, so when it is created relative to the
    // parent's other children decides which of them it covers.
    rt.Stretch();
    return rt.GetGameObject().AddComponent<PointerArea>();
}

} // namespace Veltmoor::Platform
