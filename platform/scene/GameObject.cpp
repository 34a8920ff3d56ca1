#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

namespace Veltmoor::Platform
{

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this)
{
    RegisterIn(scene.Registry());
}

GameObject::~GameObject()
{
    // Components die before the transform so their destructors may still read it.
    components_.clear();
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31 || layer == layer_) return;
    layer_ = layer;
    scene_->OnLayerChanged().Invoke(*this);
}

void GameObject::SetActive(bool active)
{
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t callbacks)
{
    Component& c = *component;
    c.gameObject_ = this;
    c.callbacks_ = callbacks;
    c.RegisterIn(scene_->Registry());
    components_.push_back(std::move(component));
    scene_->NoteStructureChange(*this);
    if (!live_) return; // construction ends later and handles it
    try
    {
        scene_->Inject(c);
    }
    catch (...)
    {
        scene_->Destroy(c); // not left attached half-built
        throw;
    }
    // An object on its way out does not wake newcomers: they would outlive its teardown.
    if (activeInHierarchy_ && !destroying_) scene_->Wake(c);
}

void GameObject::RefreshActivity()
{
    const Transform* parent = transform_.Parent();
    const bool should =
        live_ && activeSelf_ && (parent == nullptr || parent->GetGameObject().activeInHierarchy_);
    if (should == activeInHierarchy_) return;
    activeInHierarchy_ = should;
    scene_->NoteStructureChange(*this);
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i)
    {
        Component& c = *components_[i];
        if (should)
            scene_->Wake(c);
        else
            scene_->Disable(c);
        if (activeInHierarchy_ != should)
            return; // a hook flipped the object again; that call finished the walk
    }
    // The walk visits the children the object had when it got here: hooks may add or reparent children
    // meanwhile. The nested walks share one stack for that snapshot, so turning objects on and off (pools
    // do it every frame) allocates nothing once the stack has grown.
    thread_local std::vector<Transform*> pending;
    const std::size_t first = pending.size();
    struct Trim
    {
        std::size_t size;
        ~Trim() { pending.resize(size); }
    } trim{first};
    pending.insert(pending.end(), transform_.Children().begin(), transform_.Children().end());
    const std::size_t last = pending.size();
    for (std::size_t i = first; i < last; ++i)
        pending[i]->GetGameObject().RefreshActivity();
}

} // namespace Veltmoor::Platform
