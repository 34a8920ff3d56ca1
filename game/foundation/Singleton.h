#pragma once
// Base of the few scene objects that live outside the container and survive scene reloads (the event
// bus, the provider manager, the ads service). T is the derived class; it names its scene object with
// `static constexpr const char* ObjectName`.
//
// Lookup: Instance() gives the registered T; failing that it adopts a T already placed in the home scene
// (SingletonHome), and failing that it creates an object named T::ObjectName with a T on it. A second T
// that wakes up while one is registered destroys its own object. After the app has said it is quitting,
// Instance() gives nullptr and creates nothing, so teardown creates no singleton anew (subscriptions need
// no bus at teardown: they end with their connections).
#include "game/foundation/SingletonHome.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"

#include <cstdint>
#include <exception>

namespace Veltmoor
{

template <typename T> class Singleton : public Platform::Component
{
public:
    /// The live instance, created on first use in the home scene. nullptr while the app quits or when no
    /// home scene is set. The instance is owned by its scene object.
    static T* Instance()
    {
        Registration& state = State();
        if (state.quitting) return nullptr;
        if (T* live = state.instance.Get(); live && !live->GetGameObject().IsDestroying()) return live;
        Platform::Scene* scene = SingletonHome::Current();
        if (scene == nullptr) return nullptr;
        T* found = scene->FindObjectOfType<T>();
        if (found == nullptr) found = &scene->CreateObject(T::ObjectName).template AddComponent<T>();
        // Registering here, not only in Awake, keeps Instance() usable while the scene is still being
        // built, when the new object's Awake waits for the end of construction.
        found->Register();
        // The scene logs what a hook throws and goes on, so a set-up that failed in Awake is kept for
        // this caller: a singleton that cannot set itself up stops whoever needs it.
        if (found->failure) std::rethrow_exception(found->failure);
        return found;
    }

    /// Does nothing; calling it through Instance() forces the creation.
    virtual void Touch() {}

    void Awake() final
    {
        if (T* other = State().instance.Get(); other != nullptr && other != static_cast<T*>(this))
        {
            GetScene().Destroy(GetGameObject());
            return;
        }
        Register();
    }

    void OnApplicationQuit() override { State().quitting = true; }

protected:
    Singleton() = default;
    /// Runs once, right after this object became the registered instance.
    virtual void OnAwaken() {}

private:
    struct Registration
    {
        Platform::Handle<T> instance;
        bool quitting = false;
        std::uint32_t generation = 0;
    };

    static Registration& State()
    {
        static Registration state;
        if (state.generation != SingletonHome::Generation())
            state = Registration{{}, false, SingletonHome::Generation()};
        return state;
    }

    void Register()
    {
        if (registered) return;
        registered = true;
        State().instance = Platform::Handle<T>(static_cast<T*>(this));
        GetScene().DontDestroyOnLoad(GetGameObject());
        try
        {
            OnAwaken();
        }
        catch (...)
        {
            // A singleton that failed to set itself up is not left registered half-made.
            State().instance.Reset();
            GetScene().Destroy(GetGameObject());
            failure = std::current_exception();
            throw;
        }
    }

    bool registered = false;
    std::exception_ptr failure;
};

} // namespace Veltmoor
