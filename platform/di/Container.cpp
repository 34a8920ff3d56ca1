/*
 * Builds objects from bindings and drives their life cycle through the phases Filling, Composed,
 * Initialized and Disposed. Compose runs the installers, turns the bindings into routes per
 * requested type, checks dependencies and creates the non-lazy singles. Later resolves look up a
 * route and create its object on demand, with creating_ serving as the stack of constructions in
 * progress. Initialize, the ticks and Dispose then work through lists of created objects. Most
 * phase-bound calls made too early or too late throw std::logic_error or do nothing.
 */
#include "platform/di/Container.h"

#include "platform/core/Log.h"

#include <exception>

namespace Veltmoor::Platform
{

Container::Container(Scene& scene) : scene_(&scene) {}

Container::~Container()
{
    // The scene may already be gone here, so only the callbacks run.
    try
    {
        // Skipped after an explicit Dispose, so the callbacks do not run twice. Exceptions are
        // logged because one leaving a destructor would end the program.
        if (phase_ != Phase::Disposed) RunDisposeCallbacks();
    }
    catch (const std::exception& e)
    {
        Log::Error("disposing the container: ", e.what());
    }
    // A later single may hold references to earlier ones, so it goes first.
    while (!created_.empty())
        created_.pop_back();
}

void Container::AddInstaller(Installer installer)
{
    RefuseUnlessFilling("adding an installer");
    installers_.push_back(std::move(installer));
}

void Container::RefuseUnlessFilling(const std::string& what) const
{
    if (phase_ != Phase::Filling)
        throw std::logic_error(what + " refused: the container is already composed");
}

void Container::Compose()
{
    // installing_ catches an installer that calls Compose itself, while phase_ is still Filling.
    if (phase_ != Phase::Filling || installing_) throw std::logic_error("Compose refused: it runs once");
    installing_ = true;
    // An installer may add another; it runs after the ones already queued.
    for (std::size_t i = 0; i < installers_.size(); ++i)
        installers_[i](*this);
    installing_ = false;
    // Routes come before the checks because CheckBound searches routes_.
    BuildRoutes();
    for (auto check : dependencyChecks_)
        check(*this);
    // Must precede the creations below, since TryResolve refuses to work while the phase is
    // Filling.
    phase_ = Phase::Composed;
    scene_->SetInjector(this);
    for (std::size_t i = 0; i < bindings_.size(); ++i)
    {
        Detail::BindingRecord& binding = *bindings_[i];
        // An earlier single may already have created this one as its dependency, hence the test
        // for Waiting.
        if (binding.single && !binding.lazy && binding.state == Detail::BindingRecord::State::Waiting)
            Create(binding);
    }
}

// A type may have one route for anyone plus one for each named requester; a second route with the
// same onlyFor is an error. Routes point at the binding records, so those must not move
// afterwards.
void Container::BuildRoutes()
{
    for (const auto& owned : bindings_)
    {
        Detail::BindingRecord& binding = *owned;
        if (binding.single && binding.lazy && binding.contracts.empty())
            throw std::runtime_error(NameOf(binding.type) +
                                     " is lazy but bound under no type, so nothing could ever create it");
        for (const Detail::Contract& contract : binding.contracts)
        {
            std::vector<Route>& routes = routes_[contract.type];
            for (const Route& route : routes)
                if (route.onlyFor == binding.onlyFor)
                    throw std::runtime_error(
                        NameOf(contract.type) + " is bound twice" +
                        (binding.onlyFor ? " for " + NameOf(binding.onlyFor) : std::string()) +
                        " (bindings of " + NameOf(route.binding->type) + " and " + NameOf(binding.type) +
                        ")");
            routes.push_back({binding.onlyFor, &binding, contract.cast});
        }
    }
}

void Container::Initialize()
{
    if (phase_ == Phase::Filling) throw std::logic_error("Initialize refused: Compose has not run");
    // A repeated call, or one after disposal, does nothing.
    if (phase_ != Phase::Composed) return;
    phase_ = Phase::Initialized;
    InitializePending();
}

// The count rises before each call, so nested runs never repeat an object. If the first of three
// objects resolves a lazy single in its Initialize, EndCreation re-enters here and initialises the
// rest before the first call returns.
void Container::InitializePending()
{
    // An Initialize may create a lazy single; it is appended and initialised by this same loop.
    while (initializedCount_ < initializables_.size())
        initializables_[initializedCount_++]->Initialize();
}

void Container::Start(const Scene::SceneBuilder& buildSceneObjects)
{
    {
        // The inner block ends this scope before Initialize is called.
        Scene::ConstructionScope scope(*scene_);
        if (buildSceneObjects) buildSceneObjects(*scene_);
        Compose();
    }
    Initialize();
}

void Container::Tick()
{
    // The count is fixed up front, so objects added during this pass wait for the next Tick. The
    // phase is tested on every step, so a Tick that disposes the container stops the pass.
    const std::size_t count = tickables_.size();
    for (std::size_t i = 0; i < count && phase_ == Phase::Initialized; ++i)
        tickables_[i]->Tick();
}

void Container::LateTick()
{
    // Follows the same rules as Tick.
    const std::size_t count = lateTickables_.size();
    for (std::size_t i = 0; i < count && phase_ == Phase::Initialized; ++i)
        lateTickables_[i]->LateTick();
}

void Container::Dispose()
{
    if (phase_ == Phase::Disposed) return;
    // Objects made during the teardown must not be injected with disposed services, nor, later, with a
    // destroyed container.
    if (scene_->GetInjector() == this) scene_->SetInjector(nullptr);
    RunDisposeCallbacks();
}

void Container::RunDisposeCallbacks()
{
    // Set before the callbacks, so a Dispose that calls back into the container returns at once
    // and BeginCreation refuses new objects.
    phase_ = Phase::Disposed;
    std::exception_ptr first;
    // Runs backwards, later entries first: size 3 visits 2, 1, 0, and size 0 visits nothing.
    for (std::size_t i = disposables_.size(); i-- > 0;)
    {
        try
        {
            disposables_[i]->Dispose();
        }
        catch (...)
        {
            // One failing callback does not stop the others; only the first exception is kept and
            // rethrown after the loop.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

// Returns nullptr only when no route fits the requester. Failures while creating the object are
// thrown instead.
void* Container::TryResolve(TypeId type, TypeId requester)
{
    if (phase_ == Phase::Filling)
        throw std::logic_error("resolving " + NameOf(type) + " refused: the container is not composed yet");
    const Route* route = FindRoute(type, requester);
    if (route == nullptr) return nullptr;
    // A binding still in Creating also goes to Create, where BeginCreation reports the cycle.
    if (route->binding->state != Detail::BindingRecord::State::Created) Create(*route->binding);
    return route->cast(route->binding->object);
}

// A route for exactly this requester wins over the one open to anyone, whatever their order;
// routes for other requesters are ignored.
const Container::Route* Container::FindRoute(TypeId type, TypeId requester) const
{
    const auto it = routes_.find(type);
    if (it == routes_.end()) return nullptr;
    const Route* fallback = nullptr;
    for (const Route& route : it->second)
    {
        if (route.onlyFor == nullptr)
            fallback = &route;
        else if (route.onlyFor == requester)
            return &route;
    }
    return fallback;
}

// On an exception the binding is rolled back before the error passes on, so creating_ matches the
// constructions really in progress.
void Container::Create(Detail::BindingRecord& binding)
{
    BeginCreation(binding);
    try
    {
        binding.create(*this, binding);
    }
    catch (...)
    {
        AbandonCreation(binding);
        throw;
    }
    EndCreation(binding, Detail::BindingRecord::State::Created);
}

void Container::BeginCreation(Detail::BindingRecord& binding)
{
    using State = Detail::BindingRecord::State;
    // If A needs B and B needs A, creating_ holds A, B when A comes up again, and the message
    // reads "A -> B -> A".
    if (binding.state == State::Creating)
        throw std::runtime_error("dependency cycle: " + CreationChain(&binding) + " -> " +
                                 NameOf(binding.type));
    if (phase_ == Phase::Disposed)
        throw std::runtime_error("creating " + NameOf(binding.type) + " refused: the container is disposed");
    binding.state = State::Creating;
    creating_.push_back(&binding);
}

void Container::EndCreation(Detail::BindingRecord& binding, Detail::BindingRecord::State after)
{
    binding.state = after;
    // Creations nest strictly, so the last entry is always this binding.
    creating_.pop_back();
    // Initialise only once the whole chain exists, so an Initialize never meets a half-built dependency.
    if (creating_.empty() && phase_ == Phase::Initialized) InitializePending();
}

void Container::AbandonCreation(Detail::BindingRecord& binding)
{
    // Back to Waiting, so a later resolve tries again instead of reporting a false cycle.
    binding.state = Detail::BindingRecord::State::Waiting;
    creating_.pop_back();
}

void Container::CheckBound(TypeId type, TypeId requester) const
{
    if (FindRoute(type, requester) == nullptr) throw std::runtime_error(DescribeMissing(type, requester));
}

// Names the stack from `from` onwards, or all of it for nullptr. With X, A, B in progress and
// `from` = A the result is "A -> B", leaving out X, which is not part of the cycle.
std::string Container::CreationChain(const Detail::BindingRecord* from) const
{
    std::string chain;
    bool inChain = from == nullptr;
    for (const Detail::BindingRecord* binding : creating_)
    {
        inChain = inChain || binding == from;
        if (!inChain) continue;
        chain += (chain.empty() ? "" : " -> ") + NameOf(binding->type);
    }
    return chain;
}

// Meant for use after FindRoute has failed: then every route listed for the type has a non-null
// onlyFor, which makes it fit to be named.
std::string Container::DescribeMissing(TypeId type, TypeId requester) const
{
    std::string text = "nothing bound for " + NameOf(type) + " (asked by " + NameOf(requester) + ")";
    if (const auto it = routes_.find(type); it != routes_.end())
    {
        text += "; it is bound only for";
        for (const Route& route : it->second)
        {
            text += ' ';
            text += NameOf(route.onlyFor);
        }
    }
    // Catches a request for the concrete class of a single that was bound only under other types.
    for (const auto& binding : bindings_)
        if (binding->single && binding->type == type)
            text += "; " + NameOf(type) + " is bound under its interfaces only";
    if (!creating_.empty()) text += "; while creating " + CreationChain(nullptr);
    return text;
}

std::string Container::NameOf(TypeId type) const
{
    return TypeName(type);
}

} // namespace Veltmoor::Platform
