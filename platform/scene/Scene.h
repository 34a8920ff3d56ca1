#pragma once
// Owns every game object, drives their hooks in the frame's phases, defers destruction to the end of
// the frame, builds objects from named templates, and reloads itself from its builder.
//
// Changing the scene during a phase is allowed: objects created or enabled during Update start and
// update from the next frame; objects destroyed during a phase stay until FlushEndOfFrame. Disabling,
// deactivating or destroying costs O(1) amortised whenever it happens: it leaves a gap in the per-frame
// lists, and a list closes its gaps at the start of its own phase once they are a quarter of it.
//
// A hook that throws (Awake, OnEnable, Start, Update, LateUpdate, FixedUpdate, OnDisable, OnDestroy,
// the application hooks), like a routine that throws, is logged with its object and hook, and the scene
// goes on: the component keeps its state (a Start that threw has started) and the other components get
// their hooks. OnInject is construction, not a hook: a missing binding throws to whoever builds.
#include "platform/core/Event.h"
#include "platform/core/TypeId.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/ObjectRegistry.h"
#include "platform/scene/RoutineScheduler.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Veltmoor::Platform
{

class Time;
class Injector;

class Scene
{
public:
    using TemplateBuilder = std::function<void(GameObject& root)>;
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Scene(Time& time);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Tears down every object with its disable and destroy hooks.
    ~Scene();

    Time& GetTime() const { return *time_; }
    ObjectRegistry& Registry() { return registry_; }
    RoutineScheduler& Routines() { return routines_; }

    /// The container that injects components before their Awake; nullptr injects nothing.
    void SetInjector(Injector* injector) { injector_ = injector; }
    Injector* GetInjector() const { return injector_; }

    /// Engine systems that components reach through their scene (physics world, render queue, audio,
    /// tweens, input). Set by the frame loop before the scene is loaded; the scene does not own them.
    template <typename T> void SetSystem(T* system) { systems_[TypeIdOf<T>()] = system; }
    /// The system of type T, or nullptr when the frame loop has none (a headless test without audio).
    template <typename T> T* GetSystem() const
    {
        const auto it = systems_.find(TypeIdOf<T>());
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second);
    }

    /// Creates an empty active object under `parent` (a root when nullptr).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    /// Registers (or replaces) a template; Instantiate builds a new object tree with it.
    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const { return templates_.count(name) != 0; }
    /// Builds a copy of template `name` under `parent`; every component of the copy is injected, then
    /// awakened, before this returns. Throws std::out_of_range for an unknown name; when the builder or an
    /// injection throws, the half-built copy is destroyed at the end of the frame and the exception passed
    /// on.
    GameObject& Instantiate(const std::string& name, GameObject* parent = nullptr);

    /// Objects built inside a construction scope (and their components) are injected and awakened
    /// together when the outermost scope ends, so their Construct runs before any Awake.
    class ConstructionScope
    {
    public:
        explicit ConstructionScope(Scene& scene) : scene_(scene), uncaught_(std::uncaught_exceptions())
        {
            ++scene_.constructionDepth_;
        }
        // Ending construction injects, and injection may throw for a missing binding. A scope left by an
        // exception of its own (not one already in flight when it began) ends its batch as failed.
        ~ConstructionScope() noexcept(false)
        {
            scene_.EndConstruction(std::uncaught_exceptions() > uncaught_);
        }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Scene& scene_;
        int uncaught_;
    };

    /// Marks `object` (and its subtree) for destruction at the end of the frame; calling it again, or on
    /// an object already gone, does nothing. With `delaySeconds` > 0 it waits that much scaled time.
    void Destroy(GameObject& object, float delaySeconds = 0);
    void Destroy(Component& component);

    /// A root object that a scene reload leaves alone (with its state and subscriptions).
    void DontDestroyOnLoad(GameObject& object);

    /// Sets what the scene is built from; Load builds it the first time.
    void SetBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
    void Load();
    /// Asks for a reload at the end of the frame: every object that does not survive reloads is destroyed
    /// and the builder runs again.
    /// Asked again while that reload tears the old objects down (an OnDestroy), it is the same reload.
    void ReloadScene()
    {
        if (!reloading_) reloadRequested_ = true;
    }
    bool ReloadPending() const { return reloadRequested_; }

    /// Raised at a reload before the old objects are destroyed, and after the builder has run.
    Event<>& OnUnloading() { return unloading_; }
    Event<>& OnLoaded() { return loaded_; }
    /// Grows whenever an object that asked (GameObject::WatchStructure), or a child of one, changes its
    /// structure: activity, parent or sibling place, components added, enabled, disabled or destroyed,
    /// the object destroyed. A walk that kept its result may keep it while this stays the same.
    std::uint64_t StructureVersion() const { return structureVersion_; }
    /// Counts a change that a watcher cannot see from the scene (a setting of one of its components).
    void NoteStructureChange() { ++structureVersion_; }
    /// Counts a change of `object` when it or its parent is watched.
    void NoteStructureChange(const GameObject& object);

    /// Raised when an object's physics layer changes.
    Event<GameObject&>& OnLayerChanged() { return layerChanged_; }

    /// The first component of type T on an active object; with `includeInactive` also on inactive objects
    /// and on objects still under construction.
    template <typename T> T* FindObjectOfType(bool includeInactive = false) const
    {
        for (const auto& o : objects_)
            if (!o->destroying_ && (includeInactive || o->ActiveInHierarchy()))
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    GameObject* Find(std::string_view name) const;
    /// The active object at `path`, the names from a root down separated by "/" ("Canvas/Shop/Buy"), or
    /// nullptr. Where siblings share a name, each is tried in order. An empty path or name finds nothing.
    GameObject* FindByPath(std::string_view path) const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // Frame phases, called by the frame loop in this order.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunRoutines();
    /// Destroys what was marked, then performs a pending reload.
    void FlushEndOfFrame();

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    friend class GameObject;
    friend class Component;

    enum class ListKind
    {
        Update,
        Late,
        Fixed
    };

    /// A failed batch (builder or injection threw) is destroyed: nobody holds it, and half-built
    /// objects must never come to life with a later batch.
    void EndConstruction(bool failed);
    void DestroyBatch(const std::vector<Handle<GameObject>>& batch);
    void BringToLife(GameObject& object);
    void Inject(Component& c);
    void Wake(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void AddTo(ListKind kind, Component& c);
    void RemoveFrom(ListKind kind, Component& c);
    std::vector<Component*>& List(ListKind kind);
    int& SlotOf(ListKind kind, Component& c);
    void CompactList(ListKind kind);
    /// One per-frame phase: closes the list's holes, then calls `hook` on each started component.
    void RunList(ListKind kind, void (Component::*hook)(), const char* name);
    void TearDown(GameObject& object);
    void TearDown(Component& c);
    void Delete(GameObject& object);
    /// Deletes every torn-down object, also those a hook moved out of the dying tree meanwhile.
    void DeleteTornDown();
    /// Tears down every root (but the reload survivors unless `includeSurvivors`), and whatever the
    /// destroy hooks create meanwhile, until no root is left.
    void TearDownAll(bool includeSurvivors);

    Time* time_;
    Injector* injector_ = nullptr;
    ObjectRegistry registry_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updateList_, lateList_, fixedList_;
    std::size_t holes_[3] = {0, 0, 0}; // per ListKind: removed places not yet closed up
    int iterating_ = 0;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Component>> starting_; // the pending starts being run this frame
    bool hooksMuted_ = false;                 // teardown gave up on hooks that keep creating objects
    std::vector<Handle<GameObject>> pendingLife_;
    int constructionDepth_ = 0;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    struct Delayed
    {
        Handle<GameObject> object;
        float remaining;
    };
    std::vector<Delayed> delayed_;
    std::unordered_map<std::string, TemplateBuilder> templates_;
    SceneBuilder builder_;
    bool reloadRequested_ = false;
    bool reloading_ = false;
    std::uint64_t structureVersion_ = 0;
    std::vector<Handle<GameObject>> tornDown_;
    // Working lists of FlushEndOfFrame and teardown, members so that their capacity outlives a frame.
    std::vector<Handle<GameObject>> deleting_, flushingObjects_, due_;
    std::vector<Handle<Component>> flushingComponents_;
    std::vector<Transform*> childStack_;
    Event<> unloading_, loaded_;
    Event<GameObject&> layerChanged_;
    std::unordered_map<TypeId, void*> systems_;
};

} // namespace Veltmoor::Platform
