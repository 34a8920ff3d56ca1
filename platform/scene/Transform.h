#pragma once
// Position, rotation and scale of a game object, relative to its parent.
// The game is drawn in the x-y plane: world transforms compose the z rotation and x-y scale exactly;
// x and y Euler angles are kept and summed (they tilt shakes and flips, never the plane itself).
#include "platform/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace Veltmoor::Platform
{

class GameObject;

class Transform
{
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    /// World position.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    /// World Euler angles in degrees; z is the angle in the playfield's plane, counter-clockwise.
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 worldDegrees);
    /// World z angle in degrees.
    float Angle() const { return EulerAngles().z; }
    /// Scale relative to the world (product of the scales up the hierarchy).
    Vector3 LossyScale() const;
    void SetPositionAndAngle(Vector3 world, float worldDegrees);

    /// The object's local up (+y) and right (+x) axes in world space, unit length.
    Vector2 Up() const;
    Vector2 Right() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector2 TransformDirection(Vector2 local) const;

    Transform* Parent() const { return parent_; }
    /// Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one.
    /// Refused (logged, no change) when `parent` is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Transform& GetChild(std::size_t i) const { return *children_[i]; }
    Transform& Root();
    /// Position among the parent's children (0 first; later siblings draw on top in UI). Roots report 0.
    std::size_t SiblingIndex() const;
    /// Moves this transform to `index` among its siblings (clamped); the hierarchy is otherwise unchanged.
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;

    /// Grows whenever this transform's world pose changes (directly or through a parent), so that
    /// systems such as physics can notice moves they did not make.
    std::uint32_t Version() const { return version_; }
    /// Counts a change that moves what hangs below without moving this transform (a UI rectangle
    /// resized or re-anchored), so that whoever watches Version() below sees it too.
    void NoteLayoutChange() { MarkDirty(); }

private:
    friend class GameObject;
    friend class Scene;
    struct World
    {
        Vector3 position;
        Vector3 euler;
        Vector3 scale{1, 1, 1};
    };
    const World& GetWorld() const;
    void MarkDirty();
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_{1, 1, 1};
    mutable World world_;
    mutable bool dirty_ = false;
    std::uint32_t version_ = 1;
};

} // namespace Veltmoor::Platform
