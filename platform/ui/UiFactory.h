#pragma once
// Builds the common widgets in the shared look (UiStyle), so a screen is a few readable calls:
//     UiFactory ui(scene);
//     RectTransform& root = ui.OverlayCanvas("Shop").GetRectTransform();
//     UiImage& panel = ui.Panel(root, "Window");
//     panel.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {920, 1200});
//     auto buy = ui.Button(panel.GetRectTransform(), "Buy", "Buy", ButtonKind::Primary);
//     buy.button->OnClick().Add<&ShopView::Buy>(this);
// Every widget starts centred in its parent at a sensible size; place it with RectTransform::Place.
#include "platform/core/Color.h"
#include "platform/ui/UiStyle.h"

#include <string>

namespace Veltmoor::Platform
{

class Button;
class Canvas;
class PointerArea;
class RectTransform;
class Scene;
class ScrollView;
class Toggle;
class UiImage;
class UiText;

class UiFactory
{
public:
    struct ButtonParts
    {
        RectTransform* rect;
        Button* button;
        UiImage* face;
        UiText* label;
    };
    struct BarParts
    {
        RectTransform* rect;
        UiImage* track;
        UiImage* fill; // horizontal fill from the left; set its fill amount
    };
    struct ToggleParts
    {
        RectTransform* rect;
        Toggle* toggle;
    };
    struct ListParts
    {
        RectTransform* rect; // the viewport
        ScrollView* scroll;
        RectTransform* content; // add rows here (ListRow does)
    };

    /// Builds into `scene`, which must outlive the factory's use.
    explicit UiFactory(Scene& scene, const UiStyle& style = {});
    const UiStyle& Style() const { return style_; }

    /// A screen-overlay canvas (1080×1920 reference) as a root object.
    Canvas& OverlayCanvas(std::string name, int sortOrder = 0);
    /// An empty element.
    RectTransform& Element(RectTransform& parent, std::string name);
    /// A rounded panel with the darker border and the drop shadow (900 × 1000).
    UiImage& Panel(RectTransform& parent, std::string name);
    /// Text in a role's face, size and colour, best-fit down to the style's minimum share (800 wide).
    UiText& Label(RectTransform& parent, std::string name, std::string text, TextRole role);
    /// A rounded button with a one-line best-fit label (440 × 130). Disabled buttons are not interactable.
    ButtonParts Button(RectTransform& parent, std::string name, std::string label,
                       ButtonKind kind = ButtonKind::Primary);
    /// A sunken pill track with a pill fill (760 × 56).
    BarParts ProgressBar(RectTransform& parent, std::string name, float amount, Color fill);
    /// An on/off switch: a track that lights up with the knob moving right (132 × 72).
    ToggleParts Switch(RectTransform& parent, std::string name, bool on);
    /// A vertical scroll list whose content grows with its rows (800 × 600).
    ListParts ScrollList(RectTransform& parent, std::string name, float spacing = 16.0f);
    /// A row of `height` at the end of `list`, in the sunken colour.
    UiImage& ListRow(const ListParts& list, std::string name, float height);
    /// An invisible element over all of `parent` that catches every press.
    PointerArea& TapArea(RectTransform& parent, std::string name);

private:
    UiImage& Rounded(RectTransform& rect, Color color, float radius);

    Scene& scene_;
    UiStyle style_;
};

} // namespace Veltmoor::Platform
