#pragma once
// Names the scene in which the scene-level singletons (event bus, provider manager, ads) are looked up
// and created on first use. The frame loop keeps one alive for as long as its scene runs.
//
// This and the registration inside Singleton<T> are the only global mutable state of the game: the
// singletons must outlive scene reloads and be reachable without the container, so something has to know
// where they live. A new home starts a new generation, which forgets the registrations (and the quit
// flag) of the previous one, so each run of the game, or each test, starts clean.
#include <cstdint>

namespace Veltmoor::Platform
{
class Scene;
}

namespace Veltmoor
{

class SingletonHome
{
public:
    /// Makes `scene` the home of the singletons until this object is destroyed. Only one home exists at
    /// a time; a second one replaces the first, and the first one's end then changes nothing. The scene
    /// must outlive this object.
    explicit SingletonHome(Platform::Scene& scene);
    ~SingletonHome();
    SingletonHome(const SingletonHome&) = delete;
    SingletonHome& operator=(const SingletonHome&) = delete;

    /// The current home, or nullptr when none is set (before start, or while the app shuts down).
    static Platform::Scene* Current();
    /// Grows with every new home and every end of a home.
    static std::uint32_t Generation();
};

} // namespace Veltmoor
