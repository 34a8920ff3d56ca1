/*
 * Computes UI layout lazily: setters store a value and mark the element dirty, and the work
 * happens in Refresh when a result is read. Refresh brings the parent up to date first, then
 * derives the own rectangle and writes the pivot's place to the Transform. Parents don't notify
 * their children; a child compares the parent's revision with the one it last saw. Moves made
 * directly on the Transform are folded back into the anchored position before layout overwrites
 * them. Conversions to and from the screen refresh first, then go through the Transform and the
 * root canvas.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
Vector2 Mul(Vector2 a, Vector2 b)
{
    return {a.x * b.x, a.y * b.y};
}
} // namespace

RectTransform& RectTransform::Create(Scene& scene, std::string name, GameObject* parent)
{
    GameObject& go = scene.CreateObject(std::move(name), parent);
    return go.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(RectTransform& parent, std::string name)
{
    return Create(parent.GetScene(), std::move(name), &parent.GetGameObject());
}

RectTransform& RectTransform::Of(GameObject& object)
{
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 v)
{
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v)
{
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    // Where the two conflict, min gives way on that axis: setting max to 0.2 while min is 0.5
    // pulls min down to 0.2 as well.
    min = {std::min(min.x, max.x), std::min(min.y, max.y)};
    if (min == anchorMin_ && max == anchorMax_) return;
    AdoptTransformMove();
    anchorMin_ = min;
    anchorMax_ = max;
    MarkDirty();
}

void RectTransform::SetPivot(Vector2 v)
{
    if (v == pivot_) return;
    AdoptTransformMove();
    pivot_ = v;
    MarkDirty();
}

Vector2 RectTransform::AnchoredPosition()
{
    AdoptTransformMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v)
{
    // Must come before the assignment. If a tween had moved the Transform from 10 to 15 and the
    // position were then set to 0, a later adoption would add the 5 on top of the new value.
    AdoptTransformMove();
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    MarkDirty();
}

void RectTransform::SetSizeDelta(Vector2 v)
{
    if (v == sizeDelta_) return;
    AdoptTransformMove();
    sizeDelta_ = v;
    MarkDirty();
}

void RectTransform::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                          Vector2 sizeDelta)
{
    SetAnchors(anchorMin, anchorMax);
    SetPivot(pivot);
    SetAnchoredPosition(anchoredPosition);
    SetSizeDelta(sizeDelta);
}

// An inset of 10 with the pivot at the lower-left corner gives position (10, 10) and size delta
// (-20, -20).
void RectTransform::Stretch(float inset)
{
    // With a pivot off centre the position must shift for the inset to stay even on both sides.
    Place({0, 0}, {1, 1}, pivot_, {inset * (1 - 2 * pivot_.x), inset * (1 - 2 * pivot_.y)},
          {-2 * inset, -2 * inset});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    // The delta is what the anchor box lacks: in a parent 400 wide, anchors 0.25 to 0.75 span 200,
    // so a size of 150 stores -50. Without a parent rectangle the delta is the size itself. The
    // anchors stay, so a stretched element still changes size with its parent later.
    RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2{};
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - (anchorMax_.x - anchorMin_.x) * parentSize.x;
    else
        delta.y = size - (anchorMax_.y - anchorMin_.y) * parentSize.y;
    SetSizeDelta(delta);
}

void RectTransform::SetSize(Vector2 size)
{
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

Rect RectTransform::GetRect()
{
    Refresh();
    return rect_;
}

std::uint32_t RectTransform::Revision()
{
    Refresh();
    return revision_;
}

Vector2 RectTransform::LocalScale() const
{
    return GetTransform().LocalScale().XY();
}

void RectTransform::SetLocalScale(Vector2 scale)
{
    const Vector3 s = GetTransform().LocalScale();
    GetTransform().SetLocalScale({scale.x, scale.y, s.z});
}

void RectTransform::MarkDirty()
{
    dirty_ = true;
    // The rectangles below follow this one, so their transforms count the change: the UI's drawing
    // knows an element stood still from its transform's version alone.
    GetTransform().NoteLayoutChange();
}

RectTransform* RectTransform::ParentRect()
{
    const Transform* parent = GetTransform().Parent();
    // The lookup is cached, and repeated when the parent changes or while the present parent has
    // no known RectTransform, so one added later is still found.
    if (parent != seenParentTransform_ || (parent && !parentRect_))
    {
        RectTransform* found = parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
        // A parent that still has no RectTransform changes nothing here; otherwise such an element
        // would become dirty on every call.
        if (parent != seenParentTransform_ || found)
        {
            seenParentTransform_ = parent;
            parentRect_ = found;
            // Revisions start at 1, so 0 means that no parent rectangle has been seen yet.
            seenParentRevision_ = 0;
            dirty_ = true;
        }
    }
    return parentRect_.Get();
}

void RectTransform::AdoptTransformMove()
{
    // Without a position written by layout there is nothing to compare with, so a root's own
    // Transform position is not taken for a move.
    if (!wroteLocal_) return;
    const Vector3 local = GetTransform().LocalPosition();
    if (local.x == writtenLocal_.x && local.y == writtenLocal_.y) return;
    // If layout wrote 50 and the Transform now says 70, an anchored position of 10 becomes 30.
    // Advancing the written value keeps the same move from being counted twice.
    anchoredPosition_ += Vector2{local.x, local.y} - writtenLocal_;
    writtenLocal_ = {local.x, local.y};
    dirty_ = true;
}

void RectTransform::Refresh()
{
    RectTransform* parent = ParentRect();
    // The parent's rect_ and revision_ are read directly below, so they must be current by then.
    if (parent) parent->Refresh();
    // Runs before the early return because an adopted move sets dirty_.
    AdoptTransformMove();
    const std::uint32_t parentRevision = parent ? parent->revision_ : 0;
    if (!dirty_ && parentRevision == seenParentRevision_) return;

    Vector2 size = sizeDelta_;
    Vector2 origin;
    if (parent)
    {
        // For a parent starting at x = -200 and 400 wide, with anchors 0.5 to 1, pivot 0, position
        // 10 and size delta -20: the box starts at 0 and is 200 wide, the size is 180 and the
        // origin 10.
        const Rect p = parent->rect_;
        const Vector2 boxMin{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
        const Vector2 boxSize = Mul(anchorMax_ - anchorMin_, p.Size());
        size = boxSize + sizeDelta_;
        origin = boxMin + Mul(boxSize, pivot_) + anchoredPosition_;
    }
    const Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // Moving an element leaves its rectangle equal, since that is relative to the pivot. The
    // revision then stays, and children need no recomputing because they follow through the
    // Transform.
    if (r != rect_)
    {
        rect_ = r;
        ++revision_;
    }
    if (parent)
    {
        Transform& t = GetTransform();
        const Vector3 local = t.LocalPosition();
        if (local.x != origin.x || local.y != origin.y) t.SetLocalPosition({origin.x, origin.y, local.z});
        // This is the baseline AdoptTransformMove compares with, so it must match what the
        // Transform now holds.
        writtenLocal_ = origin;
        wroteLocal_ = true;
    }
    else
    {
        wroteLocal_ = false;
    }
    seenParentRevision_ = parentRevision;
    dirty_ = false;
}

std::array<Vector3, 4> RectTransform::WorldCorners()
{
    // Also refreshes, which has to happen before the Transform below is used, as it may still hold
    // an old position.
    const Rect r = GetRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

std::array<Vector2, 4> RectTransform::ScreenCorners()
{
    const std::array<Vector3, 4> world = WorldCorners();
    const Canvas* canvas = RootCanvas();
    std::array<Vector2, 4> out;
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = canvas ? canvas->WorldToScreen(world[i]) : world[i].XY();
    return out;
}

Vector2 RectTransform::LocalToScreen(Vector2 local)
{
    Refresh();
    const Vector3 world = GetTransform().TransformPoint({local.x, local.y, 0});
    const Canvas* canvas = RootCanvas();
    return canvas ? canvas->WorldToScreen(world) : world.XY();
}

void RectTransform::LocalToScreen(std::span<const Vector2> local, std::span<Vector2> screen)
{
    LocalToScreen(local, screen, RootCanvas());
}

void RectTransform::LocalToScreen(std::span<const Vector2> local, std::span<Vector2> screen,
                                  const Canvas* canvas)
{
    Refresh();
    const Transform& t = GetTransform();
    for (std::size_t i = 0; i < local.size() && i < screen.size(); ++i)
    {
        const Vector3 world = t.TransformPoint({local[i].x, local[i].y, 0});
        screen[i] = canvas ? canvas->WorldToScreen(world) : world.XY();
    }
}

bool RectTransform::ScreenToLocal(Vector2 screen, Vector2& local)
{
    Refresh();
    // Without a canvas the screen point is used as a world point at z = 0, the reverse of what
    // LocalToScreen does.
    Vector3 world{screen.x, screen.y, 0};
    if (const Canvas* canvas = RootCanvas())
        if (!canvas->ScreenToWorld(screen, world)) return false;
    local = GetTransform().InverseTransformPoint(world).XY();
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, float padding)
{
    Vector2 local;
    if (!ScreenToLocal(screen, local)) return false;
    // ScreenToLocal has just refreshed, so rect_ is current. All four edges count as inside, so a
    // point on an edge shared by two neighbours hits both.
    const Rect r = rect_;
    return local.x >= r.x - padding && local.x <= r.x + r.width + padding && local.y >= r.y - padding &&
           local.y <= r.y + r.height + padding;
}

Rect RectTransform::PixelAdjustedRect()
{
    // The bounds are taken on screen, so a rotated element is rounded by its screen-aligned box,
    // not by its own edges.
    const std::array<Vector2, 4> corners = ScreenCorners();
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners)
    {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    Vector2 a, b;
    if (!ScreenToLocal({std::round(lo.x), std::round(lo.y)}, a) ||
        !ScreenToLocal({std::round(hi.x), std::round(hi.y)}, b))
        return rect_;
    // Screen y runs down and local y up, so the converted corners can arrive swapped and are
    // sorted again.
    const Vector2 mn{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vector2 mx{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

Canvas* RectTransform::RootCanvas() const
{
    Canvas* found = nullptr;
    // The walk goes on to the top without stopping, so the last enabled canvas found is the
    // outermost.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>(); c && c->Enabled()) found = c;
    return found;
}

void RectTransform::SetAsLastSibling()
{
    GetTransform().SetAsLastSibling();
}

} // namespace Veltmoor::Platform
