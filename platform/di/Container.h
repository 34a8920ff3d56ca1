#pragma once
// The dependency-injection container of one scene: installers fill it with bindings, it creates the
// single instances with their constructor dependencies, injects the scene's components as the scene's
// Injector, and drives the Initialize, Tick and Dispose callbacks of what it created.
//
// Start, in order: installers run (in the order added) → eager singles are created in binding order
// (their dependencies first, lazy ones included) → the scene objects built under the open construction
// scope are injected and awakened → Initialize runs once on every created IInitializable → Tick each frame.
// Teardown, in order: Dispose() (reverse creation order) → the scene objects are destroyed → the container
// is destroyed, and with it every single (reverse creation order).
//
// Every single gets the callbacks of the interfaces it implements, whatever types it is bound under, so a
// forgotten binding never silently skips a Dispose. Objects bound with BindInstance are lent, not owned:
// the container neither destroys them nor calls their callbacks; bind a class as a single when the
// container should drive it.
//
// A single declares its constructor's parameters next to the constructor:
//     class Level { public: using Dependencies = std::tuple<LevelSettings&, ProviderController&>;
//                           Level(LevelSettings&, ProviderController&); };
// A class without `Dependencies` is default-constructed. Scene objects made at run time come from
// BindFactory (a template); plain objects made at run time from BindPlainFactory (their Dependencies plus
// the arguments of Create). Main thread only.
#include "platform/di/BindingRecord.h"
#include "platform/di/Factory.h"
#include "platform/di/FactoryBinding.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"
#include "platform/di/InstanceBinding.h"
#include "platform/di/PlainFactory.h"
#include "platform/di/SingleBinding.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Veltmoor::Platform
{

class Container final : public Injector
{
public:
    using Installer = std::function<void(Container&)>;

    /// `scene` is where factories build their objects and whose components this container injects from
    /// Compose to Dispose. The scene must outlive every use of the container. The destructor never touches
    /// the scene (it may be gone already), so a container destroyed without Dispose leaves the scene's
    /// injector to its owner to clear or replace.
    explicit Container(Scene& scene);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    /// Runs the Dispose callbacks if Dispose has not, then destroys the singles in reverse creation order.
    ~Container() override;

    // ---- Filling: refused with std::logic_error once Compose has begun ----

    /// Queues an installer; Compose runs them in the order added. An object with `Install(Container&)` is
    /// kept by reference and must live until Compose.
    void AddInstaller(Installer installer);
    template <typename I>
    requires requires(I& installer, Container& c) { installer.Install(c); }
    void AddInstaller(I& installer)
    {
        AddInstaller(Installer([&installer](Container& c) { installer.Install(c); }));
    }

    /// Binds one instance of T, created by the container and owned by it; reachable as T until the builder
    /// says otherwise, eager unless made Lazy.
    template <typename T> SingleBinding<T> Bind()
    {
        static_assert(std::is_class_v<T>, "a single is an object of a class");
        Detail::BindingRecord& record = NewBinding<T>();
        record.single = true;
        record.create = &Container::CreateSingle<T>;
        record.contracts.push_back({TypeIdOf<T>(), &Detail::SameObject});
        return SingleBinding<T>(record);
    }

    /// Lends an existing object, resolvable as `As` (its own class by default). Not owned: it must outlive
    /// the container's use. Only one unrestricted binding and one per OnlyFor class may exist for a type.
    template <typename As = void, typename T> InstanceBinding BindInstance(T& object)
    {
        using Contract = std::conditional_t<std::is_void_v<As>, T, As>;
        static_assert(!std::is_const_v<T>, "bind a mutable object; receivers may still take it as const&");
        static_assert(std::is_convertible_v<T*, Contract*>, "BindInstance<As>: the object must be an As");
        Detail::BindingRecord& record = NewBinding<T>();
        record.object = &object;
        record.state = Detail::BindingRecord::State::Created;
        record.contracts.push_back({TypeIdOf<Contract>(), &Detail::CastAs<T, Contract>});
        return InstanceBinding(record);
    }

    /// Binds `Factory<T, Args...>`, building objects from the template `templateName` of this container's
    /// scene. With arguments, Create hands them to `T::Init(args...)`; the second form takes the creator.
    template <typename T, typename... Args> FactoryBinding<T, Args...> BindFactory(std::string templateName)
    {
        using F = Factory<T, Args...>;
        if constexpr (sizeof...(Args) == 0)
            return BindFactory<T, Args...>(std::move(templateName), typename F::Creator{});
        else
        {
            static_assert(
                requires(T & product, Args... args) { product.Init(static_cast<Args&&>(args)...); },
                "T needs Init(Args...), or pass a creator to BindFactory");
            return BindFactory<T, Args...>(std::move(templateName), typename F::Creator(&F::CallInit));
        }
    }
    template <typename T, typename... Args>
    FactoryBinding<T, Args...> BindFactory(std::string templateName,
                                           typename Factory<T, Args...>::Creator creator)
    {
        using F = Factory<T, Args...>;
        Detail::BindingRecord& record = NewBinding<F>();
        auto owned =
            std::make_unique<Detail::OwnedObjectOf<F>>(*scene_, std::move(templateName), std::move(creator));
        F& factory = owned->value;
        factories_.push_back(std::move(owned));
        record.object = &factory;
        record.state = Detail::BindingRecord::State::Created;
        record.contracts.push_back({TypeIdOf<F>(), &Detail::SameObject});
        return FactoryBinding<T, Args...>(factory);
    }

    /// Binds `PlainFactory<T, Args...>`, which builds plain objects of T from T's Dependencies and the
    /// arguments of Create. Compose refuses it (as it refuses a single) when a dependency has no binding
    /// that T may receive.
    template <typename T, typename... Args> void BindPlainFactory()
    {
        static_assert(!std::is_base_of_v<Component, T>, "a component comes from a template: use BindFactory");
        using F = PlainFactory<T, Args...>;
        Detail::BindingRecord& record = NewBinding<F>();
        auto owned = std::make_unique<Detail::OwnedObjectOf<F>>(*this, &Container::MakePlain<T, Args...>);
        record.object = &owned->value;
        record.state = Detail::BindingRecord::State::Created;
        record.contracts.push_back({TypeIdOf<F>(), &Detail::SameObject});
        factories_.push_back(std::move(owned));
        dependencyChecks_.push_back(&Container::CheckDependencies<T>);
    }

    // ---- Lifecycle ----

    /// Runs the installers, checks the bindings, becomes the scene's injector, then creates the eager
    /// singles. Call it inside the scene's construction scope, once the scene objects exist, so that ending
    /// the scope injects them; then call Initialize. Runs once. Throws std::runtime_error naming the types
    /// for a type bound twice, a lazy single nothing can reach, a missing dependency or a cycle.
    void Compose();
    /// Calls Initialize once on every IInitializable single created so far, in creation order; a single
    /// created later is initialised right after its creation. Refused (std::logic_error) before Compose.
    void Initialize();
    /// The whole start in one call, for a caller outside any construction scope: opens one, runs
    /// `buildSceneObjects` and Compose in it, ends it (injecting the scene objects), then Initialize.
    void Start(const Scene::SceneBuilder& buildSceneObjects = {});
    /// Ticks every ITickable single in creation order; one created during a Tick is first ticked the next
    /// frame. Does nothing before Initialize or after Dispose. Allocates nothing.
    void Tick();
    /// Late-ticks every ILateTickable single in creation order, under the same rules as Tick.
    void LateTick();
    /// Stops being the scene's injector and calls Dispose once on every IDisposable single, in reverse
    /// creation order; from then on no single is created. Call it before the scene objects are destroyed.
    /// Every Dispose runs even when one throws; the first exception is rethrown afterwards.
    void Dispose();

    // ---- Injector ----

    /// The object bound for `type` as seen by a requester of class `requester`: its OnlyFor binding if it
    /// has one, else the unrestricted one, else nullptr. Creates a lazy single on first use (throwing
    /// std::runtime_error for a cycle, a missing dependency, or creation after Dispose). Refused
    /// (std::logic_error) before Compose.
    void* TryResolve(TypeId type, TypeId requester) override;
    std::string NameOf(TypeId type) const override;

private:
    enum class Phase
    {
        Filling,
        Composed,
        Initialized,
        Disposed
    };

    struct Route
    {
        TypeId onlyFor; // nullptr for anyone
        Detail::BindingRecord* binding;
        Detail::Cast cast;
    };

    template <typename T> Detail::BindingRecord& NewBinding()
    {
        RefuseUnlessFilling("binding " + TypeName(TypeIdOf<T>()));
        bindings_.push_back(std::make_unique<Detail::BindingRecord>());
        bindings_.back()->type = TypeIdOf<T>();
        return *bindings_.back();
    }

    template <typename T> static void CreateSingle(Container& self, Detail::BindingRecord& record)
    {
        auto owned = self.MakeSingle<T>(static_cast<typename Detail::DependenciesOf<T>::type*>(nullptr));
        T& object = owned->value;
        record.object = &object;
        self.created_.push_back(std::move(owned));
        if constexpr (std::is_base_of_v<IInitializable, T>) self.initializables_.push_back(&object);
        if constexpr (std::is_base_of_v<ITickable, T>) self.tickables_.push_back(&object);
        if constexpr (std::is_base_of_v<ILateTickable, T>) self.lateTickables_.push_back(&object);
        if constexpr (std::is_base_of_v<IDisposable, T>) self.disposables_.push_back(&object);
    }

    template <typename T, typename... D>
    std::unique_ptr<Detail::OwnedObjectOf<T>> MakeSingle(std::tuple<D...>*)
    {
        static_assert((std::is_lvalue_reference_v<D> && ...),
                      "Dependencies lists references: std::tuple<A&, B&>");
        static_assert(std::is_constructible_v<T, D...>, "T's constructor must take exactly its Dependencies "
                                                        "(a class without them is default-constructed)");
        // A braced list resolves left to right, so lazy dependencies are created in the declared order.
        const std::tuple<std::remove_reference_t<D>*...> found{&Dependency<D, T>()...};
        return std::apply([](auto*... d) { return std::make_unique<Detail::OwnedObjectOf<T>>(*d...); },
                          found);
    }

    template <typename T, typename... Args>
    static std::unique_ptr<T> MakePlain(Container& self, Detail::BindingRecord& product, Args&&... args)
    {
        self.BeginCreation(product);
        try
        {
            std::unique_ptr<T> made =
                self.ConstructPlain<T>(static_cast<typename Detail::DependenciesOf<T>::type*>(nullptr),
                                       static_cast<Args&&>(args)...);
            self.EndCreation(product, Detail::BindingRecord::State::Waiting); // it can be made again
            return made;
        }
        catch (...)
        {
            self.AbandonCreation(product);
            throw;
        }
    }

    template <typename T, typename... D, typename... Args>
    std::unique_ptr<T> ConstructPlain(std::tuple<D...>*, Args&&... args)
    {
        static_assert((std::is_lvalue_reference_v<D> && ...),
                      "Dependencies lists references: std::tuple<A&, B&>");
        static_assert(std::is_constructible_v<T, D..., Args&&...>,
                      "T's constructor must take its Dependencies, then the arguments of Create");
        const std::tuple<std::remove_reference_t<D>*...> found{&Dependency<D, T>()...};
        return std::apply(
            [&](auto*... d) { return std::make_unique<T>(*d..., static_cast<Args&&>(args)...); }, found);
    }

    template <typename T> static void CheckDependencies(const Container& self)
    {
        self.CheckEach<T>(static_cast<typename Detail::DependenciesOf<T>::type*>(nullptr));
    }
    template <typename T, typename... D> void CheckEach(std::tuple<D...>*) const
    {
        (CheckBound(TypeIdOf<std::remove_cvref_t<D>>(), TypeIdOf<T>()), ...);
    }

    template <typename D, typename Requester> std::remove_reference_t<D>& Dependency()
    {
        using Plain = std::remove_cvref_t<D>;
        void* found = TryResolve(TypeIdOf<Plain>(), TypeIdOf<Requester>());
        if (found == nullptr)
            throw std::runtime_error(DescribeMissing(TypeIdOf<Plain>(), TypeIdOf<Requester>()));
        return *static_cast<Plain*>(found);
    }

    void RefuseUnlessFilling(const std::string& what) const;
    void RunDisposeCallbacks();
    void BuildRoutes();
    const Route* FindRoute(TypeId type, TypeId requester) const;
    void Create(Detail::BindingRecord& binding);
    /// Marks `binding` as being created (refusing a cycle or a creation after Dispose); the other two end
    /// that, with success (leaving it in `after`) or with an exception.
    void BeginCreation(Detail::BindingRecord& binding);
    void EndCreation(Detail::BindingRecord& binding, Detail::BindingRecord::State after);
    void AbandonCreation(Detail::BindingRecord& binding);
    void CheckBound(TypeId type, TypeId requester) const;
    void InitializePending();
    /// Names of the singles being created, from `from` (or the first) to the innermost.
    std::string CreationChain(const Detail::BindingRecord* from) const;
    std::string DescribeMissing(TypeId type, TypeId requester) const;

    Scene* scene_;
    Phase phase_ = Phase::Filling;
    bool installing_ = false;
    std::vector<Installer> installers_;
    std::vector<std::unique_ptr<Detail::BindingRecord>> bindings_;
    // Every route of a type: at most one unrestricted and one per OnlyFor class.
    std::unordered_map<TypeId, std::vector<Route>> routes_;
    std::vector<std::unique_ptr<Detail::OwnedObject>> factories_;
    std::vector<void (*)(const Container&)> dependencyChecks_;  // one per plain factory, run at Compose
    std::vector<std::unique_ptr<Detail::OwnedObject>> created_; // singles, in creation order
    std::vector<Detail::BindingRecord*> creating_;
    std::vector<IInitializable*> initializables_;
    std::size_t initializedCount_ = 0;
    std::vector<ITickable*> tickables_;
    std::vector<ILateTickable*> lateTickables_;
    std::vector<IDisposable*> disposables_;
};

} // namespace Veltmoor::Platform
