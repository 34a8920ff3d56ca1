/*
 * Each transform stores only its local pose; the world pose is derived on demand by GetWorld,
 * which climbs to the parent and caches the result. Setters write local values and then call
 * MarkDirty, which invalidates the subtree, so reads after a change recompute once and are cheap
 * afterwards. World-space setters first convert into the parent's space. Hierarchy edits keep
 * parent_ and the parent's children_ list in step and report to the owner's scene.
 */
#include "platform/scene/Transform.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
// Scale, then rotate about z, then translate; z is only scaled and offset. With a parent at (10,
// 0, 0), angle 90 and scale 2, local (1, 0, 0) becomes (2, 0), then (0, 2), and ends at (10, 2,
// 0).
Vector3 ApplyParent(const Vector3& parentPos, float parentAngle, const Vector3& parentScale, Vector3 local)
{
    const Vector2 scaled{local.x * parentScale.x, local.y * parentScale.y};
    const Vector2 rotated = scaled.Rotated(parentAngle);
    return {parentPos.x + rotated.x, parentPos.y + rotated.y, parentPos.z + local.z * parentScale.z};
}
float SafeDiv(float a, float b)
{
    // An axis scaled to almost nothing cannot be inverted; 0 keeps infinities and NaN out of the
    // stored local pose.
    return std::fabs(b) > 1e-12f ? a / b : 0.0f;
}
} // namespace

const Transform::World& Transform::GetWorld() const
{
    if (!dirty_) return world_;
    if (parent_ == nullptr)
    {
        world_ = {localPosition_, localEuler_, localScale_};
    }
    else
    {
        // The recursion refreshes stale ancestors first, so the parent's pose is current before it
        // is combined.
        const World& p = parent_->GetWorld();
        world_.position = ApplyParent(p.position, p.euler.z, p.scale, localPosition_);
        // Angles are summed without wrapping: 300 under 100 reads as 400.
        world_.euler = p.euler + localEuler_;
        world_.scale = Vector3::Scale(p.scale, localScale_);
    }
    dirty_ = false;
    return world_;
}

// There is no early exit at a node that is already dirty: version_ has to grow throughout the
// subtree on each change, even if nobody read the pose in between.
void Transform::MarkDirty()
{
    dirty_ = true;
    ++version_;
    for (Transform* c : children_)
        c->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p)
{
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    localEuler_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s)
{
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::Position() const
{
    return GetWorld().position;
}
Vector3 Transform::EulerAngles() const
{
    return GetWorld().euler;
}
Vector3 Transform::LossyScale() const
{
    return GetWorld().scale;
}

void Transform::SetPosition(Vector3 world)
{
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    MarkDirty();
}

void Transform::SetEulerAngles(Vector3 worldDegrees)
{
    // Inverse of the sum in GetWorld: world 50 under a parent at 30 stores 20.
    localEuler_ = parent_ ? worldDegrees - parent_->EulerAngles() : worldDegrees;
    MarkDirty();
}

void Transform::SetPositionAndAngle(Vector3 world, float worldDegrees)
{
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    const float parentAngle = parent_ ? parent_->EulerAngles().z : 0.0f;
    // Only z is replaced, so local x and y tilts survive. Position and angle share one MarkDirty,
    // so the version grows once.
    localEuler_.z = worldDegrees - parentAngle;
    MarkDirty();
}

Vector2 Transform::Up() const
{
    // Scale is left out, which keeps the axis at unit length, and a negative scale does not flip
    // it.
    return Vector2{0, 1}.Rotated(GetWorld().euler.z);
}
Vector2 Transform::Right() const
{
    return Vector2{1, 0}.Rotated(GetWorld().euler.z);
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    const World& w = GetWorld();
    return ApplyParent(w.position, w.euler.z, w.scale, local);
}

// Undoes ApplyParent in reverse order: subtract the position, rotate back, divide by the scale.
// With the parent at (10, 0, 0), angle 90 and scale 2, world (10, 2, 0) gives (0, 2), then (2, 0),
// then (1, 0, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const World& w = GetWorld();
    const Vector2 d = Vector2{world.x - w.position.x, world.y - w.position.y}.Rotated(-w.euler.z);
    return {SafeDiv(d.x, w.scale.x), SafeDiv(d.y, w.scale.y), SafeDiv(world.z - w.position.z, w.scale.z)};
}

Vector2 Transform::TransformDirection(Vector2 local) const
{
    return local.Rotated(GetWorld().euler.z);
}

Transform& Transform::Root()
{
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse self-parenting.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::SiblingIndex() const
{
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index)
{
    if (!parent_) return;
    owner_->GetScene().NoteStructureChange(*owner_);
    auto& siblings = parent_->children_;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex()));
    // The clamp uses the list without this entry: of three siblings two remain, so the huge index
    // from SetAsLastSibling becomes 2, the end.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

// Does not mark the pose dirty; SetParent does so once the new parent and local values are in
// place.
void Transform::DetachFromParent()
{
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == parent_) return;
    // A cycle would leave GetWorld, MarkDirty and Root without an end to reach.
    if (parent && parent->IsChildOf(*this))
    {
        Log::Error("Transform::SetParent refused: the new parent is the transform itself or its descendant");
        return;
    }
    // Read before parent_ changes, since a stale pose would otherwise be computed against the new
    // parent.
    const Vector3 worldPos = Position();
    const Vector3 worldEuler = EulerAngles();
    const Vector3 worldScale = LossyScale();
    // Both the old place and the new one count: either may be watched.
    owner_->GetScene().NoteStructureChange(*owner_);
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    owner_->GetScene().NoteStructureChange(*owner_);
    if (worldPositionStays)
    {
        if (parent_)
        {
            const Vector3 ps = parent_->LossyScale();
            localPosition_ = parent_->InverseTransformPoint(worldPos);
            localEuler_ = worldEuler - parent_->EulerAngles();
            // World scale 6 under a parent scale of 2 stores 3; a parent axis of 0 stores 0.
            localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y),
                           SafeDiv(worldScale.z, ps.z)};
        }
        else
        {
            localPosition_ = worldPos;
            localEuler_ = worldEuler;
            localScale_ = worldScale;
        }
    }
    // Needed in both cases: with the local pose kept, the world pose of the whole subtree moves.
    MarkDirty();
    owner_->RefreshActivity();
}

} // namespace Veltmoor::Platform
