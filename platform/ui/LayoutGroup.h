#pragma once
// Base of the components that place their children: they position (and optionally size) every active
// child with a RectTransform, from the top-left corner of their own rectangle inside the padding.
// A group lays out again only when something it reads changed (its size, its settings, the set of
// children or their preferred sizes), so a tween that moves one child is not undone every frame.
#include "platform/core/Vector2.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/UiPart.h"

#include <cstdint>
#include <vector>

namespace Veltmoor::Platform
{

class RectTransform;

struct Padding
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static constexpr Padding All(float p) { return {p, p, p, p}; }
    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
};

class LayoutGroup : public UiPart
{
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding);
    Alignment ChildAlignment() const { return alignment_; }
    void SetChildAlignment(Alignment alignment);
    /// Resizes this element to its preferred size along the chosen axes (a scroll list's content).
    void SetFitContent(bool width, bool height);
    bool FitsWidth() const { return fitWidth_; }
    bool FitsHeight() const { return fitHeight_; }

    /// The size the children need, padding included, in local units.
    virtual Vector2 PreferredSize() = 0;
    /// Lays out when anything read changed (or SetDirty was called); called by the UI system each frame.
    void Rebuild();
    /// Lays out on the next Rebuild even when nothing seems to have changed.
    void SetDirty() { dirty_ = true; }

    /// A child's preferred size along one axis: its layout element's, else its own group's when that
    /// group fits its content on that axis, else its current size, or 0 when `controlled` (a size the
    /// group itself sets is no preference: reading it back would feed each layout into the next).
    static float PreferredOf(RectTransform& child, bool horizontal, bool controlled);

protected:
    LayoutGroup() : UiPart(Kind::LayoutGroup) {}
    virtual void Arrange() = 0;
    /// The active children that take part, in hierarchy order (refilled by each call).
    const std::vector<RectTransform*>& Children();
    RectTransform& Rect();
    /// Puts a child's rectangle at (x, y) from this rectangle's top-left corner (y down), sized w × h.
    static void Place(RectTransform& child, float x, float y, float w, float h);
    void MarkChanged() { dirty_ = true; }

private:
    std::uint64_t Signature();

    Padding padding_;
    Alignment alignment_ = Alignment::UpperLeft;
    bool fitWidth_ = false;
    bool fitHeight_ = false;
    bool dirty_ = true;
    std::uint64_t signature_ = 0;
    std::vector<RectTransform*> children_;
};

} // namespace Veltmoor::Platform
