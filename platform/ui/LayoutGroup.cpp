/*
 * Decides when a group lays out again and gives subclasses their shared tools. Rebuild compares a
 * hash of the group's size, children and preferred sizes with the one stored after the last
 * layout; if it differs, or a setter marked the group dirty, it fits the group to its content and
 * calls Arrange. Subclasses read sizes through PreferredOf and write them through Place.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor::Platform
{

namespace
{
void Mix(std::uint64_t& h, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
    {
        h ^= bytes[i];
        h *= 1099511628211ULL;
    }
}
void MixFloat(std::uint64_t& h, float f)
{
    Mix(h, &f, sizeof f);
}
} // namespace

void LayoutGroup::SetPadding(Padding padding)
{
    padding_ = padding;
    dirty_ = true;
}

void LayoutGroup::SetChildAlignment(Alignment alignment)
{
    alignment_ = alignment;
    dirty_ = true;
}

void LayoutGroup::SetFitContent(bool width, bool height)
{
    fitWidth_ = width;
    fitHeight_ = height;
    dirty_ = true;
}

RectTransform& LayoutGroup::Rect()
{
    return RectTransform::Of(GetGameObject());
}

const std::vector<RectTransform*>& LayoutGroup::Children()
{
    // The same vector is refilled each time, so a caller that triggers another call while looping
    // must copy it first.
    children_.clear();
    for (Transform* t : GetTransform().Children())
    {
        GameObject& go = t->GetGameObject();
        if (!go.ActiveSelf() || go.IsDestroying()) continue;
        auto* rt = go.GetComponent<RectTransform>();
        if (!rt) continue;
        if (const auto* le = go.GetComponent<LayoutElement>(); le && le->Enabled() && le->IgnoreLayout())
            continue;
        children_.push_back(rt);
    }
    return children_;
}

float LayoutGroup::PreferredOf(RectTransform& child, bool horizontal, bool controlled)
{
    GameObject& go = child.GetGameObject();
    if (const auto* le = go.GetComponent<LayoutElement>(); le && le->Enabled())
    {
        const float p = horizontal ? le->PreferredWidth() : le->PreferredHeight();
        if (p >= 0) return p;
    }
    // A nested group that fits its content is asked directly, so its answer does not wait for its
    // own Rebuild.
    if (auto* group = go.GetComponent<LayoutGroup>();
        group && group->Enabled() && (horizontal ? group->FitsWidth() : group->FitsHeight()))
    {
        const Vector2 p = group->PreferredSize();
        return horizontal ? p.x : p.y;
    }
    if (controlled) return 0.0f;
    const Vector2 size = child.Size();
    return horizontal ? size.x : size.y;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float w, float h)
{
    const Vector2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta({w, h});
    // Anchored to the top-left with y up, the position is that of the pivot: x 10, y 20, size 100
    // × 40 and a centred pivot give (60, -40).
    child.SetAnchoredPosition({x + pivot.x * w, -y - (1 - pivot.y) * h});
}

std::uint64_t LayoutGroup::Signature()
{
    std::uint64_t h = 1469598103934665603ULL;
    const Vector2 size = Rect().Size();
    MixFloat(h, size.x);
    MixFloat(h, size.y);
    for (RectTransform* child : Children())
    {
        // Hashing the pointers in order makes a reordered or swapped child count as a change.
        Mix(h, &child, sizeof child);
        // Passing false for controlled lets a child's current size count, so resizing it from
        // outside triggers a layout.
        MixFloat(h, PreferredOf(*child, true, false));
        MixFloat(h, PreferredOf(*child, false, false));
    }
    return h;
}

void LayoutGroup::Rebuild()
{
    if (!dirty_ && Signature() == signature_) return;
    // Fitting comes first because Arrange reads the group's own size.
    if (fitWidth_ || fitHeight_)
    {
        const Vector2 preferred = PreferredSize();
        if (fitWidth_) Rect().SetSizeWithCurrentAnchors(Axis::Horizontal, preferred.x);
        if (fitHeight_) Rect().SetSizeWithCurrentAnchors(Axis::Vertical, preferred.y);
    }
    Arrange();
    // Taken after the layout, which may itself resize the group and its children; an earlier hash
    // would differ on the next call and repeat the work.
    signature_ = Signature();
    dirty_ = false;
}

} // namespace Veltmoor::Platform
