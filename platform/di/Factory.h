#pragma once
// Makes scene objects of one kind from a named template and hands back their component T, configured
// with the arguments of Create. Bound with Container::BindFactory; services and components are injected
// with `Factory<T, Args...>&`.
#include "platform/core/TypeId.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Veltmoor::Platform
{

template <typename T, typename... Args> class FactoryBinding;

template <typename T, typename... Args> class Factory
{
    static_assert(std::is_base_of_v<Component, T>, "a factory creates a component of a scene template");

public:
    /// Hands the arguments of Create to the new component; by default `product.Init(args...)`.
    using Creator = std::function<void(T& product, Args... args)>;

    Factory(Scene& scene, std::string templateName, Creator creator)
        : scene_(&scene), templateName_(std::move(templateName)), creator_(std::move(creator))
    {
    }

    /// Builds a copy of the template (under the bound parent, if any); its components are injected and
    /// awakened, then the creator receives `args` before the object's Start. Inside an open construction
    /// scope (scene building, a template builder, eager creation in Container::Start) the injection and
    /// Awake wait for the scope to end, so the creator runs first: create objects from Initialize instead.
    /// The scene owns the new object. Throws std::runtime_error when the template is missing, the bound
    /// parent is gone, or the template holds no T (the half-made object is then destroyed).
    T& Create(Args... args)
    {
        if (!scene_->HasTemplate(templateName_))
            throw std::runtime_error(Describe() + ": no template of that name");
        GameObject* parent = nullptr;
        if (hasParent_)
        {
            parent = parent_.Get();
            if (parent == nullptr) throw std::runtime_error(Describe() + ": its parent object is gone");
        }
        GameObject& root = scene_->Instantiate(templateName_, parent);
        T* product = root.GetComponentInChildren<T>(true);
        if (product == nullptr)
        {
            scene_->Destroy(root);
            throw std::runtime_error(Describe() + ": the template has no " + TypeName(TypeIdOf<T>()));
        }
        if (creator_) creator_(*product, static_cast<Args&&>(args)...);
        return *product;
    }

    const std::string& TemplateName() const { return templateName_; }

    /// The creator a factory with arguments gets when its binding names none.
    static void CallInit(T& product, Args... args) { product.Init(static_cast<Args&&>(args)...); }

private:
    friend class FactoryBinding<T, Args...>;

    std::string Describe() const
    {
        return "factory of " + TypeName(TypeIdOf<T>()) + " from template '" + templateName_ + "'";
    }

    Scene* scene_;
    std::string templateName_;
    Creator creator_;
    Handle<GameObject> parent_;
    bool hasParent_ = false;
};

} // namespace Veltmoor::Platform
