/*
 * Lays children in a line, with one implementation for both directions: sizes are handled as main
 * (along the line) and cross, and vertical_ decides which is width and which is height. ChildSize
 * does that mapping for PreferredSize and Arrange, which must agree on it for a fitted group to
 * match its content.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Veltmoor::Platform
{

void LinearLayoutGroup::SetSpacing(float spacing)
{
    spacing_ = spacing;
    MarkChanged();
}

void LinearLayoutGroup::SetChildControl(bool width, bool height)
{
    controlWidth_ = width;
    controlHeight_ = height;
    MarkChanged();
}

void LinearLayoutGroup::SetChildForceExpand(bool width, bool height)
{
    expandWidth_ = width;
    expandHeight_ = height;
    MarkChanged();
}

float LinearLayoutGroup::ChildSize(RectTransform& child, bool main) const
{
    const bool horizontal = vertical_ ? !main : main;
    const bool controlled = horizontal ? controlWidth_ : controlHeight_;
    // Control only changes the fallback: an enabled LayoutElement's preferred size applies on an
    // uncontrolled axis too, and Place then writes it to the child.
    return PreferredOf(child, horizontal, controlled);
}

Vector2 LinearLayoutGroup::PreferredSize()
{
    const auto& children = Children();
    float along = 0.0f, across = 0.0f;
    for (RectTransform* c : children)
    {
        along += ChildSize(*c, true);
        across = std::max(across, ChildSize(*c, false));
    }
    // The empty check matters because size() is unsigned and 0 - 1 would wrap to a huge gap.
    if (!children.empty()) along += spacing_ * static_cast<float>(children.size() - 1);
    const Padding& p = GetPadding();
    return vertical_ ? Vector2{across + p.Horizontal(), along + p.Vertical()}
                     : Vector2{along + p.Horizontal(), across + p.Vertical()};
}

void LinearLayoutGroup::Arrange()
{
    const std::vector<RectTransform*> children = Children(); // copied: placing may query Children() again
    if (children.empty()) return;
    const Padding& p = GetPadding();
    const Vector2 size = Rect().Size();
    const float innerMain = vertical_ ? size.y - p.Vertical() : size.x - p.Horizontal();
    const float innerCross = vertical_ ? size.x - p.Horizontal() : size.y - p.Vertical();
    const bool controlMain = vertical_ ? controlHeight_ : controlWidth_;
    const bool expandMain = vertical_ ? expandHeight_ : expandWidth_;
    const bool controlCross = vertical_ ? controlWidth_ : controlHeight_;
    const bool expandCross = vertical_ ? expandWidth_ : expandHeight_;

    const float gaps = spacing_ * static_cast<float>(children.size() - 1);
    float total = gaps;
    for (RectTransform* c : children)
        total += ChildSize(*c, true);
    float share = 0.0f;
    // Children of 50 and 100 with a gap of 10 total 160; in a room of 300 each gets 70 more,
    // making 120 and 170. Children that already overflow are not shrunk.
    if (controlMain && expandMain && total < innerMain)
    {
        share = (innerMain - total) / static_cast<float>(children.size());
        // With the room used up, the alignment below has nothing left to shift.
        total = innerMain;
    }
    const float alongFraction =
        vertical_ ? VerticalFraction(ChildAlignment()) : HorizontalFraction(ChildAlignment());
    const float acrossFraction =
        vertical_ ? HorizontalFraction(ChildAlignment()) : VerticalFraction(ChildAlignment());
    // Overflowing children make the leftover negative, so any fraction above zero starts them
    // before the padding edge.
    float pos = (vertical_ ? p.top : p.left) + (innerMain - total) * alongFraction;
    for (RectTransform* c : children)
    {
        const float main = ChildSize(*c, true) + share;
        // Filling the cross axis needs both control and expand; otherwise the child keeps its
        // preferred size and is aligned within the room.
        const float cross = controlCross && expandCross ? innerCross : ChildSize(*c, false);
        const float crossPos = (vertical_ ? p.left : p.top) + (innerCross - cross) * acrossFraction;
        if (vertical_)
            Place(*c, crossPos, pos, cross, main);
        else
            Place(*c, pos, crossPos, main, cross);
        pos += main + spacing_;
    }
}

} // namespace Veltmoor::Platform
