#pragma once
// Base of everything the UI draws (images, texts) and of invisible touch areas: a colour, a rectangle
// and whether touches stop at it. The UI system draws graphics in hierarchy order and sends a press to
// the top-most graphic under the finger that is a raycast target.
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/ui/UiMeshCache.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiPart.h"

#include <cstdint>

namespace Veltmoor::Platform
{

class RectTransform;
class UiPainter;

class Graphic : public UiPart
{
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Change(color_, color); }
    /// Sets only the alpha of the colour.
    void SetAlpha(float alpha) { Change(color_.a, alpha); }

    /// A second multiplier kept apart from the colour, so widgets (a pressed button's tint) and game code
    /// (a fade of the colour) do not overwrite each other.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { Change(tint_, tint); }
    /// A colour shown instead of the colour while set (a disabled button's grey), again without touching
    /// the colour game code set.
    void SetColorOverride(Color color)
    {
        Change(override_, color);
        Change(hasOverride_, true);
    }
    void ClearColorOverride() { Change(hasOverride_, false); }
    bool HasColorOverride() const { return hasOverride_; }

    /// Whether touches stop at this graphic. Texts default to no, so a label never steals its button's press.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// Grows the touch area by `units` on every side (small icons that must stay easy to hit).
    float RaycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(float units) { raycastPadding_ = units; }

    /// The element's rectangle (added with the graphic when the object had none).
    RectTransform& GetRectTransform();
    /// Whether a point in local units is a hit; the rectangle grown by the padding by default, and never
    /// beyond it (the raycast rules out points past it without asking).
    virtual bool HitsLocal(Vector2 local);
    /// Appends the graphic's geometry in local units; the painter maps, clips and fades it.
    virtual void Paint(UiPainter& painter) = 0;
    /// False while the graphic has nothing to draw (one that only catches touches), so drawing skips it.
    virtual bool Draws() const { return true; }
    /// True for graphics whose triangles follow only from their properties and placement, which the UI
    /// system then keeps between frames (see UiMeshCache); false for ones that move on their own.
    virtual bool KeepsMesh() const { return false; }
    /// True for graphics placed on whole screen pixels, whose kept triangles then move by whole pixels.
    virtual bool SnapsToPixels() const { return false; }
    /// Counts the changes to what the graphic draws; each setter that changes something bumps it.
    std::uint32_t Revision() const { return revision_; }
    UiMeshCache& MeshCache() { return meshCache_; }
    /// Where the UI system last found the element: its rectangle and its local → screen map, with the
    /// transform version and element list they were found at (see UiSystem::BuildMeshes).
    struct Placement
    {
        std::uint32_t transformVersion = 0;
        std::uint64_t listVersion = 0;
        Rect rect;
        UiPainter::Space space;
    };
    Placement& LastPlacement() { return placement_; }

    void Awake() override;

protected:
    Graphic() : UiPart(Kind::Graphic) {}
    /// The colour (or its override) with the tint applied.
    Color FinalColor() const { return (hasOverride_ ? override_ : color_) * tint_; }
    /// Marks the kept triangles out of date.
    void Repaint() { ++revision_; }
    /// Sets a property, marking the triangles out of date only when the value differs (game code sets
    /// labels and colours every frame to the same values).
    template <typename T> void Change(T& field, const T& value)
    {
        if (field == value) return;
        field = value;
        Repaint();
    }

    bool raycastTarget_ = true;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    Color override_ = Color::White();
    bool hasOverride_ = false;
    float raycastPadding_ = 0.0f;
    std::uint32_t revision_ = 0;
    UiMeshCache meshCache_;
    Placement placement_;
};

} // namespace Veltmoor::Platform
