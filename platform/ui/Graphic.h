#pragma once
// Base of everything the UI draws (images, texts) and of invisible touch areas: a colour, a rectangle
// and whether touches stop at it. The UI system draws graphics in hierarchy order and sends a press to
// the top-most graphic under the finger that is a raycast target.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/UiPart.h"

namespace Veltmoor::Platform
{

class RectTransform;
class UiPainter;

class Graphic : public UiPart
{
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// Sets only the alpha of the colour.
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// A second multiplier kept apart from the colour, so widgets (a pressed button's tint) and game code
    /// (a fade of the colour) do not overwrite each other.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    /// A colour shown instead of the colour while set (a disabled button's grey), again without touching
    /// the colour game code set.
    void SetColorOverride(Color color)
    {
        override_ = color;
        hasOverride_ = true;
    }
    void ClearColorOverride() { hasOverride_ = false; }
    bool HasColorOverride() const { return hasOverride_; }

    /// Whether touches stop at this graphic. Texts default to no, so a label never steals its button's press.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// Grows the touch area by `units` on every side (small icons that must stay easy to hit).
    float RaycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(float units) { raycastPadding_ = units; }

    /// The element's rectangle (added with the graphic when the object had none).
    RectTransform& GetRectTransform();
    /// Whether a point in local units is a hit; the rectangle grown by the padding by default.
    virtual bool HitsLocal(Vector2 local);
    /// Appends the graphic's geometry in local units; the painter maps, clips and fades it.
    virtual void Paint(UiPainter& painter) = 0;
    /// False for graphics that only catch touches, so drawing skips them.
    virtual bool Draws() const { return true; }

    void Awake() override;

protected:
    Graphic() : UiPart(Kind::Graphic) {}
    /// The colour (or its override) with the tint applied.
    Color FinalColor() const { return (hasOverride_ ? override_ : color_) * tint_; }

    bool raycastTarget_ = true;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    Color override_ = Color::White();
    bool hasOverride_ = false;
    float raycastPadding_ = 0.0f;
};

} // namespace Veltmoor::Platform
