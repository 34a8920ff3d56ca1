#include "game/foundation/SingletonHome.h"

namespace Veltmoor
{

namespace
{
struct HomeState
{
    Platform::Scene* scene = nullptr;
    const SingletonHome* home = nullptr;
    std::uint32_t generation = 1;
};

HomeState& State()
{
    static HomeState state;
    return state;
}
} // namespace

SingletonHome::SingletonHome(Platform::Scene& scene)
{
    State().scene = &scene;
    State().home = this;
    ++State().generation;
}

SingletonHome::~SingletonHome()
{
    if (State().home != this) return; // replaced already: the newer home and its singletons stay
    // The old home's scene may be gone already, so nothing falls back to it: the singletons are forgotten.
    State().scene = nullptr;
    State().home = nullptr;
    ++State().generation;
}

Platform::Scene* SingletonHome::Current()
{
    return State().scene;
}

std::uint32_t SingletonHome::Generation()
{
    return State().generation;
}

} // namespace Veltmoor
