#pragma once
// The rectangle of a UI element, placed relative to its parent's rectangle by anchors, a pivot, an
// anchored position and a size delta, all in the canvas's reference units (y up). It drives the
// object's Transform local position; scale and rotation stay on the Transform.
//
// Placement, for a parent rectangle P (in the parent's local space):
//   anchor box   = P.min + anchorMin * P.size  …  P.min + anchorMax * P.size
//   size         = anchor box size + sizeDelta
//   local origin = anchor box min + anchor box size * pivot + anchoredPosition   (where the pivot sits)
//   own rect     = (-pivot * size, size) around that origin
// A root (no parent rectangle) takes sizeDelta as its size and leaves its Transform where it is.
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Veltmoor::Platform
{

class Canvas;
class GameObject;
class Scene;

enum class Axis
{
    Horizontal,
    Vertical
};

class RectTransform final : public Component
{
public:
    /// Creates an active object with a RectTransform under `parent` (a root when nullptr).
    static RectTransform& Create(Scene& scene, std::string name, GameObject* parent = nullptr);
    /// Creates one under `parent`'s object.
    static RectTransform& Create(RectTransform& parent, std::string name);
    /// The RectTransform of `object`, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    /// Anchors are fractions of the parent rectangle (0..1 inside it); min is clamped to at most max.
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    /// Changing the pivot keeps the anchored position, so the rectangle moves (as editors do).
    void SetPivot(Vector2 v);
    /// Offset of the pivot from the anchor reference point, in the parent's units. Reading it first picks
    /// up a move made directly on the Transform (a local-position tween).
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);

    /// Anchors, pivot, position and size in one call: the usual way to place a new element.
    void Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
               Vector2 sizeDelta);
    /// Fills the parent, inset by `inset` units on every side.
    void Stretch(float inset = 0.0f);
    /// Sets the size along one axis (or both) through the size delta, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vector2 size);

    /// The rectangle in own local units, relative to the pivot (x, y is the lower-left corner).
    Rect GetRect();
    Vector2 Size() { return GetRect().Size(); }
    /// Grows whenever the rectangle changes; children compare it to know when to recompute.
    std::uint32_t Revision();

    /// Local scale (x, y) of the Transform; layout never touches it.
    Vector2 LocalScale() const;
    void SetLocalScale(Vector2 scale);

    /// The rectangle's corners in the canvas's world space (bottom-left, top-left, top-right,
    /// bottom-right): reference units times the canvas scale for an overlay canvas (y up, origin at the
    /// screen's lower-left), world units for a world-space canvas.
    std::array<Vector3, 4> WorldCorners();
    /// The same corners in screen pixels (y down, origin top-left), the space fingers use.
    std::array<Vector2, 4> ScreenCorners();
    /// A local point (own units, relative to the pivot) in screen pixels.
    Vector2 LocalToScreen(Vector2 local);
    /// The same for several points (sizes must match), looking up the canvas once for all of them.
    void LocalToScreen(std::span<const Vector2> local, std::span<Vector2> screen);
    /// The same through `canvas`, which must be RootCanvas(): for a caller that already knows it, since
    /// finding it looks through every component of every object above.
    void LocalToScreen(std::span<const Vector2> local, std::span<Vector2> screen, const Canvas* canvas);
    /// A screen point in own local units; false (and `local` untouched) when the canvas's camera cannot
    /// project it.
    bool ScreenToLocal(Vector2 screen, Vector2& local);
    /// Whether a screen point falls inside the rectangle grown by `padding` units on every side.
    bool ContainsScreenPoint(Vector2 screen, float padding = 0.0f);
    /// The rectangle with its edges moved to whole screen pixels, in own local units.
    Rect PixelAdjustedRect();

    /// The outermost active canvas above (or on) this element, or nullptr.
    Canvas* RootCanvas() const;
    /// The RectTransform of the parent object, or nullptr at a root.
    RectTransform* ParentRect();

    /// Moves this element to the end of its parent's children, which draws it on top of its siblings.
    void SetAsLastSibling();

    /// Recomputes the rectangle and the Transform position when anything they depend on changed.
    void Refresh();

private:
    void MarkDirty();
    void AdoptTransformMove();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};

    Rect rect_;
    std::uint32_t revision_ = 1;
    bool dirty_ = true;
    bool wroteLocal_ = false;
    Vector2 writtenLocal_;
    const Transform* seenParentTransform_ = nullptr;
    Handle<RectTransform> parentRect_;
    std::uint32_t seenParentRevision_ = 0;
};

} // namespace Veltmoor::Platform
