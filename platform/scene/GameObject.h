#pragma once
// A thing in the scene: a name, a tag, a physics layer, an active flag, a transform, and components.
// Game objects are created and destroyed only through their Scene.
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Veltmoor::Platform
{

class Scene;

class GameObject final : public Object
{
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Physics layer 0..31; a change is announced so physics can refilter the object's colliders.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates this object and, through the hierarchy, its children; the enable and
    /// disable hooks of affected components run at once.
    void SetActive(bool active);
    /// True from Destroy until the object is gone at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    /// Asks the scene to count every later change of this object's structure, and of its children's,
    /// in Scene::StructureVersion: for walks that keep what they found until something changes. Lasts
    /// for the object's life.
    void WatchStructure() { structureWatched_ = true; }

    /// Adds a component built from `args`. On a live, active object it is injected and awakened at once;
    /// during scene construction (templates, the scene builder) that waits for the end of construction.
    template <typename T, typename... A> T& AddComponent(A&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        owned->concreteType_ = TypeIdOf<T>();
        Attach(std::move(owned), CallbacksOf<T>());
        return ref;
    }

    template <typename T> T* GetComponent() const
    {
        for (const auto& c : components_)
            if (T* t = As<T>(*c)) return t;
        return nullptr;
    }
    /// Calls `visit` with each of its components that is a T, in order, allocating nothing.
    template <typename T, typename F> void ForEachComponent(F&& visit) const
    {
        for (const auto& c : components_)
            if (T* t = As<T>(*c)) visit(*t);
    }
    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        ForEachComponent<T>([&out](T& t) { out.push_back(&t); });
        return out;
    }
    /// Searches this object, then its children depth-first; inactive children only when asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.Children())
        {
            GameObject& go = child->GetGameObject();
            if (!includeInactive && !go.ActiveInHierarchy()) continue;
            if (auto* t = go.GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* child : transform_.Children())
        {
            GameObject& go = child->GetGameObject();
            if (includeInactive || go.ActiveInHierarchy()) go.GetComponentsInChildren(out, includeInactive);
        }
    }
    template <typename T> T* GetComponentInParent() const
    {
        for (const Transform* t = &transform_; t; t = t->Parent())
            if (auto* found = t->GetGameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Handle<GameObject> GetHandle() { return Handle<GameObject>(this); }
    /// The top of this object's hierarchy.
    GameObject& Root() { return transform_.Root().GetGameObject(); }

private:
    friend class Scene;
    /// `c` as a T, or nullptr (also while it is being destroyed). A final T is told by the type it was
    /// added as: the RTTI would compare type names letter by letter for every component passed.
    template <typename T> static T* As(Component& c)
    {
        if (c.destroying_) return nullptr;
        if constexpr (std::is_final_v<T>)
            return c.concreteType_ == TypeIdOf<T>() ? static_cast<T*>(&c) : nullptr;
        else
            return dynamic_cast<T*>(&c);
    }
    friend class Transform;
    friend class Component;

    template <typename T> static std::uint8_t CallbacksOf()
    {
        // A class that declares a hook gets a member pointer of its own type; one that inherits
        // Component's empty hook gets Component's. That tells, at compile time, who needs a call.
        std::uint8_t bits = 0;
        if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= Component::UpdateBit;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            bits |= Component::LateUpdateBit;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            bits |= Component::FixedUpdateBit;
        return bits;
    }
    void Attach(std::unique_ptr<Component> component, std::uint8_t callbacks);
    /// Recomputes activity after a change of the own flag or of the parent; runs the hooks.
    void RefreshActivity();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // becomes true when the scene brings the object to life
    bool live_ = false;              // construction finished: hooks may run
    bool destroying_ = false;
    bool survivesReload_ = false;
    bool structureWatched_ = false;
    std::size_t sceneIndex_ = 0;
};

template <typename T> T* Component::GetComponent() const
{
    return gameObject_->GetComponent<T>();
}

} // namespace Veltmoor::Platform
