#pragma once
// Places children one after another along an axis (top to bottom, or left to right) with spacing, and
// optionally sizes them: a controlled axis uses each child's preferred size from its LayoutElement
// (0 without one) and, when force-expanded, shares out the remaining room equally; on the cross axis a
// force-expanded child fills the room. Use VerticalLayoutGroup or HorizontalLayoutGroup.
#include "platform/ui/LayoutGroup.h"

namespace Veltmoor::Platform
{

class LinearLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    /// Whether the group sets its children's width / height.
    void SetChildControl(bool width, bool height);
    /// Whether controlled children grow to use the free room.
    void SetChildForceExpand(bool width, bool height);

    Vector2 PreferredSize() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Arrange() override;

private:
    /// Along (`main` true) or across the group's axis; `control` says whether that axis is controlled.
    float ChildSize(RectTransform& child, bool main) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = false;
    bool expandHeight_ = false;
};

/// Children top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup
{
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

/// Children left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup
{
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace Veltmoor::Platform
