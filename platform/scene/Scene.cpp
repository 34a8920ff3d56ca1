#include "platform/scene/Scene.h"

#include "platform/core/Log.h"
#include "platform/scene/Injector.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <type_traits>

namespace Veltmoor::Platform
{

Scene::Scene(Time& time) : time_(&time) {}

Scene::~Scene()
{
    TearDownAll(true);
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent)
{
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    object.sceneIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) object.transform_.SetParent(&parent->transform_, false);
    if (constructionDepth_ > 0)
    {
        pendingLife_.push_back(object.GetHandle());
    }
    else
    {
        object.live_ = true;
        object.RefreshActivity();
    }
    return object;
}

void Scene::RegisterTemplate(const std::string& name, TemplateBuilder builder)
{
    templates_[name] = std::move(builder);
}

GameObject& Scene::Instantiate(const std::string& name, GameObject* parent)
{
    const auto it = templates_.find(name);
    if (it == templates_.end()) throw std::out_of_range("no template named '" + name + "'");
    const TemplateBuilder builder = it->second; // the builder may register templates itself
    ConstructionScope scope(*this);
    GameObject& root = CreateObject(name, parent);
    try
    {
        builder(root);
    }
    catch (...)
    {
        // An enclosing scope may catch this and go on; the half-built copy must not come to life with it.
        Destroy(root);
        throw;
    }
    return root;
}

namespace
{
// Hooks of every kind follow the routines' rule: what throws is logged, and the scene goes on.
template <typename... A>
void CallHook(Component& c, void (Component::*hook)(A...), const char* name, std::type_identity_t<A>... args)
{
    try
    {
        (c.*hook)(args...);
    }
    catch (const std::exception& e)
    {
        Log::Error("'", c.GetGameObject().Name(), "' ", name, " threw: ", e.what());
    }
    catch (...)
    {
        Log::Error("'", c.GetGameObject().Name(), "' ", name, " threw an unknown exception");
    }
}

// Marks a per-frame walk for as long as it lives, however it is left.
struct IterationGuard
{
    int& depth;
    explicit IterationGuard(int& d) : depth(d) { ++depth; }
    ~IterationGuard() { --depth; }
    IterationGuard(const IterationGuard&) = delete;
    IterationGuard& operator=(const IterationGuard&) = delete;
};

bool Doomed(const GameObject& o)
{
    for (const Transform* t = &o.GetTransform(); t; t = t->Parent())
        if (t->GetGameObject().IsDestroying()) return true;
    return false;
}
} // namespace

void Scene::EndConstruction(bool failed)
{
    if (--constructionDepth_ > 0) return;
    std::vector<Handle<GameObject>> batch;
    batch.swap(pendingLife_);
    if (failed)
    {
        DestroyBatch(batch);
        return;
    }
    for (auto& h : batch)
        if (GameObject* o = h.Get()) o->live_ = true;
    // Every Construct of the batch runs before any Awake of it.
    try
    {
        for (auto& h : batch)
            if (GameObject* o = h.Get(); o && !Doomed(*o))
                for (std::size_t i = 0; i < o->components_.size(); ++i)
                    Inject(*o->components_[i]);
    }
    catch (...)
    {
        DestroyBatch(batch);
        throw;
    }
    for (auto& h : batch)
        if (GameObject* o = h.Get(); o && !o->destroying_) o->RefreshActivity();
}

void Scene::DestroyBatch(const std::vector<Handle<GameObject>>& batch)
{
    // Nothing of it was awakened, so its teardown runs no hooks.
    for (const auto& h : batch)
        if (GameObject* o = h.Get()) Destroy(*o);
}

void Scene::Inject(Component& c)
{
    if (c.injected_ || injector_ == nullptr) return;
    c.injected_ = true;
    c.OnInject(*injector_);
}

void Scene::Wake(Component& c)
{
    if (c.destroying_) return;
    if (!c.awoken_)
    {
        c.awoken_ = true;
        CallHook(c, &Component::Awake, "Awake");
    }
    if (c.enabled_ && !c.destroying_ && c.gameObject_->activeInHierarchy_) Enable(c);
}

void Scene::Enable(Component& c)
{
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    if (c.callbacks_ & Component::UpdateBit) AddTo(ListKind::Update, c);
    if (c.callbacks_ & Component::LateUpdateBit) AddTo(ListKind::Late, c);
    if (c.callbacks_ & Component::FixedUpdateBit) AddTo(ListKind::Fixed, c);
    if (!c.started_) pendingStart_.push_back(c.HandleOf<Component>());
    CallHook(c, &Component::OnEnable, "OnEnable");
}

void Scene::Disable(Component& c)
{
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    RemoveFrom(ListKind::Update, c);
    RemoveFrom(ListKind::Late, c);
    RemoveFrom(ListKind::Fixed, c);
    routines_.StopAll(&c);
    if (!hooksMuted_) CallHook(c, &Component::OnDisable, "OnDisable");
}

std::vector<Component*>& Scene::List(ListKind kind)
{
    return kind == ListKind::Update ? updateList_ : (kind == ListKind::Late ? lateList_ : fixedList_);
}

int& Scene::SlotOf(ListKind kind, Component& c)
{
    return kind == ListKind::Update ? c.updateSlot_ : (kind == ListKind::Late ? c.lateSlot_ : c.fixedSlot_);
}

void Scene::AddTo(ListKind kind, Component& c)
{
    auto& list = List(kind);
    SlotOf(kind, c) = static_cast<int>(list.size());
    list.push_back(&c);
}

void Scene::RemoveFrom(ListKind kind, Component& c)
{
    // O(1): the place becomes a hole, skipped by the walk and closed at the start of the list's phase.
    int& slot = SlotOf(kind, c);
    if (slot < 0) return;
    List(kind)[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    ++holes_[static_cast<int>(kind)];
}

void Scene::CompactList(ListKind kind)
{
    // Holes are skipped cheaply, so a list is closed up only once a quarter of it is holes: every removal
    // stays O(1) amortised however many are parked at once, and the update order stays as it was.
    std::size_t& holes = holes_[static_cast<int>(kind)];
    auto& list = List(kind);
    if (iterating_ > 0 || holes * 4 <= list.size()) return;
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i)
        SlotOf(kind, *list[i]) = static_cast<int>(i);
    holes = 0;
}

void Scene::RunList(ListKind kind, void (Component::*hook)(), const char* name)
{
    CompactList(kind);
    IterationGuard guard(iterating_);
    const auto& list = List(kind);
    const std::size_t count = list.size(); // components listed meanwhile wait for the next walk
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = list[i]; c && c->started_) CallHook(*c, hook, name);
}

void Scene::RunFixedUpdate()
{
    RunList(ListKind::Fixed, &Component::FixedUpdate, "FixedUpdate");
}

void Scene::RunUpdate()
{
    {
        IterationGuard guard(iterating_);
        // Components enabled by a Start start on the next frame. The list is swapped, not copied, so a
        // warm frame allocates nothing.
        starting_.swap(pendingStart_);
        for (auto& h : starting_)
        {
            Component* c = h.Get();
            if (!c || c->started_ || !c->enabledCalled_ || c->destroying_) continue;
            c->started_ = true;
            CallHook(*c, &Component::Start, "Start");
        }
        starting_.clear();
    }
    RunList(ListKind::Update, &Component::Update, "Update");
}

void Scene::RunLateUpdate()
{
    RunList(ListKind::Late, &Component::LateUpdate, "LateUpdate");
}

void Scene::RunRoutines()
{
    routines_.Run(time_->FrameCount(), time_->DeltaTime(), time_->UnscaledDeltaTime());
}

void Scene::NoteStructureChange(const GameObject& object)
{
    const Transform* parent = object.transform_.Parent();
    if (object.structureWatched_ || (parent && parent->GetGameObject().structureWatched_))
        ++structureVersion_;
}

void Scene::Destroy(GameObject& object, float delaySeconds)
{
    if (object.destroying_ || !object.Exists()) return;
    if (delaySeconds > 0)
    {
        delayed_.push_back({object.GetHandle(), delaySeconds});
        return;
    }
    object.destroying_ = true;
    NoteStructureChange(object);
    destroyQueue_.push_back(object.GetHandle());
}

void Scene::Destroy(Component& component)
{
    if (component.destroying_ || !component.Exists()) return;
    component.destroying_ = true;
    NoteStructureChange(*component.gameObject_);
    componentDestroyQueue_.push_back(component.HandleOf<Component>());
}

void Scene::DontDestroyOnLoad(GameObject& object)
{
    if (object.transform_.Parent() != nullptr)
    {
        Log::Warning("DontDestroyOnLoad works on root objects only; '", object.Name(), "' has a parent");
        return;
    }
    object.survivesReload_ = true;
}

void Scene::TearDown(Component& c)
{
    c.destroying_ = true;
    Disable(c);
    routines_.StopAll(&c);
    if (c.awoken_)
    {
        c.awoken_ = false;
        if (!hooksMuted_) CallHook(c, &Component::OnDestroy, "OnDestroy");
    }
}

void Scene::TearDown(GameObject& object)
{
    object.destroying_ = true;
    NoteStructureChange(object);
    tornDown_.push_back(object.GetHandle());
    // Children go first, last child first, so a parent's OnDestroy still sees nothing half-gone above it.
    // Hooks may reparent them meanwhile, so they are read from a copy: kept on one shared stack, each
    // level on top of its parent's, which stops allocating once it has held the deepest tree.
    const std::size_t base = childStack_.size();
    const auto& children = object.transform_.Children();
    childStack_.insert(childStack_.end(), children.begin(), children.end());
    for (std::size_t i = childStack_.size(); i-- > base;)
        TearDown(childStack_[i]->GetGameObject());
    childStack_.resize(base);
    for (std::size_t i = object.components_.size(); i-- > 0;)
        TearDown(*object.components_[i]);
}

void Scene::Delete(GameObject& object)
{
    // Hooks may have added children or components to the dying tree since it was torn down; they get
    // their hooks too, and leave the per-frame lists before they are freed.
    TearDown(object);
    const std::size_t base = childStack_.size();
    const auto& children = object.transform_.Children();
    childStack_.insert(childStack_.end(), children.begin(), children.end());
    const std::size_t end = childStack_.size();
    for (std::size_t i = base; i < end; ++i)
        Delete(childStack_[i]->GetGameObject());
    childStack_.resize(base);
    NoteStructureChange(object);
    object.transform_.DetachFromParent();
    const std::size_t index = object.sceneIndex_;
    if (index != objects_.size() - 1)
    {
        std::swap(objects_[index], objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back(); // deletes the object
}

void Scene::DeleteTornDown()
{
    // The two lists trade places each round and keep their capacity, so a warm scene deletes without
    // allocating.
    while (!tornDown_.empty())
    {
        deleting_.swap(tornDown_);
        for (auto& h : deleting_)
            if (GameObject* o = h.Get()) Delete(*o);
        deleting_.clear();
    }
}

void Scene::FlushEndOfFrame()
{
    if (!delayed_.empty())
    {
        const float dt = time_->DeltaTime();
        for (auto& d : delayed_)
            d.remaining -= dt;
        for (auto& d : delayed_)
            if (d.remaining <= 0 && d.object) due_.push_back(d.object);
        std::erase_if(delayed_, [](const Delayed& d) { return d.remaining <= 0 || !d.object; });
        for (auto& h : due_)
            if (GameObject* o = h.Get()) Destroy(*o);
        due_.clear();
    }
    // Destroy hooks may destroy more; keep going until nothing is queued. Each queue trades places with
    // its working list, so both keep their capacity from frame to frame.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty())
    {
        std::vector<Handle<Component>>& components = flushingComponents_;
        components.swap(componentDestroyQueue_);
        for (auto& h : components)
        {
            Component* c = h.Get();
            if (!c) continue;
            TearDown(*c);
            NoteStructureChange(*c->gameObject_);
            auto& list = c->gameObject_->components_;
            list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
        }
        components.clear();
        std::vector<Handle<GameObject>>& objects = flushingObjects_;
        objects.swap(destroyQueue_);
        for (auto& h : objects)
            if (GameObject* o = h.Get()) TearDown(*o);
        objects.clear();
        DeleteTornDown();
    }
    if (reloadRequested_)
    {
        reloadRequested_ = false;
        reloading_ = true;
        unloading_.Invoke();
        TearDownAll(false);
        reloading_ = false;
        Load();
    }
}

void Scene::TearDownAll(bool includeSurvivors)
{
    // Destroy hooks may create objects (a coin dropped by a dying enemy); they belong to what is torn
    // down, so rounds go on until no new root appears. Hooks that keep creating are cut off after a few
    // rounds: the rest is freed without hooks rather than kept, or spun on forever.
    constexpr int MaxRounds = 8;
    std::vector<Handle<GameObject>> roots;
    for (int round = 0;; ++round)
    {
        roots.clear();
        for (const auto& o : objects_)
            if (o->transform_.Parent() == nullptr && (includeSurvivors || !o->survivesReload_))
                roots.push_back(o->GetHandle());
        if (roots.empty()) break;
        if (round == MaxRounds)
        {
            Log::Error("Scene teardown: destroy hooks keep creating objects; ", roots.size(),
                       " freed without hooks");
            hooksMuted_ = true;
        }
        for (auto& h : roots)
            if (GameObject* o = h.Get()) TearDown(*o);
        DeleteTornDown();
        if (hooksMuted_)
        {
            hooksMuted_ = false;
            break; // with no hooks running, nothing new was made
        }
    }
    // Survivors keep their pending delayed destruction.
    std::erase_if(delayed_, [](const Delayed& d) { return !d.object; });
}

void Scene::Load()
{
    if (builder_)
    {
        ConstructionScope scope(*this);
        builder_(*this);
    }
    loaded_.Invoke();
}

GameObject* Scene::Find(std::string_view name) const
{
    for (const auto& o : objects_)
        if (!o->destroying_ && o->ActiveInHierarchy() && o->Name() == name) return o.get();
    return nullptr;
}

namespace
{
// Splits "name/rest" at the first slash; false for an empty name or a path ending in a slash.
bool SplitPath(std::string_view path, std::string_view& name, std::string_view& rest)
{
    const std::size_t slash = path.find('/');
    name = path.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return !name.empty() && (slash == std::string_view::npos || !rest.empty());
}

bool Matches(const GameObject& object, std::string_view name)
{
    return !object.IsDestroying() && object.ActiveInHierarchy() && object.Name() == name;
}

GameObject* FindBelow(GameObject& object, std::string_view path)
{
    if (path.empty()) return &object;
    std::string_view name, rest;
    if (!SplitPath(path, name, rest)) return nullptr;
    for (Transform* child : object.GetTransform().Children())
        if (Matches(child->GetGameObject(), name))
            if (GameObject* found = FindBelow(child->GetGameObject(), rest)) return found;
    return nullptr;
}
} // namespace

GameObject* Scene::FindByPath(std::string_view path) const
{
    std::string_view name, rest;
    if (!SplitPath(path, name, rest)) return nullptr;
    for (const auto& o : objects_)
        if (!o->GetTransform().Parent() && Matches(*o, name))
            if (GameObject* found = FindBelow(*o, rest)) return found;
    return nullptr;
}

void Scene::NotifyFocus(bool hasFocus)
{
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]->activeInHierarchy_)
            for (std::size_t j = 0; j < objects_[i]->components_.size(); ++j)
                if (Component& c = *objects_[i]->components_[j]; c.enabledCalled_)
                    CallHook(c, &Component::OnApplicationFocus, "OnApplicationFocus", hasFocus);
}

void Scene::NotifyPause(bool paused)
{
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]->activeInHierarchy_)
            for (std::size_t j = 0; j < objects_[i]->components_.size(); ++j)
                if (Component& c = *objects_[i]->components_[j]; c.enabledCalled_)
                    CallHook(c, &Component::OnApplicationPause, "OnApplicationPause", paused);
}

void Scene::NotifyQuit()
{
    for (std::size_t i = 0; i < objects_.size(); ++i)
        for (std::size_t j = 0; j < objects_[i]->components_.size(); ++j)
            if (Component& c = *objects_[i]->components_[j]; c.awoken_)
                CallHook(c, &Component::OnApplicationQuit, "OnApplicationQuit");
}

} // namespace Veltmoor::Platform
