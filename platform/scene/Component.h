#pragma once
// Base of every behaviour attached to a game object. The engine calls the virtual hooks below; a
// component overrides the ones it needs. Per-frame hooks are opt-in: the scene calls Update,
// LateUpdate and FixedUpdate only on component classes that declare them, so idle components cost
// nothing per frame.
//
// Order for one object: OnInject (dependencies) → Awake → OnEnable → ... Start (before the first
// Update) → Update/LateUpdate each frame → OnDisable → OnDestroy. Awake waits until the object is first
// active in the hierarchy; OnEnable/OnDisable follow both the component's `enabled` flag and the
// object's activity; OnDestroy runs only for components that were awakened.
#include "platform/core/TypeId.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

#include <cstdint>

namespace Veltmoor::Platform
{

class GameObject;
class Transform;
class Scene;
class Time;
class Injector;
class Collider;
struct Collision;

class Component : public Object
{
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const Time& GetTime() const;

    bool Enabled() const { return enabled_; }
    /// Enables or disables this component; OnEnable/OnDisable run at once when the object is active.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T> T* GetComponent() const;
    template <typename T> Handle<T> HandleOf() { return Handle<T>(static_cast<T*>(this)); }

    /// Starts a routine owned by this component: it runs at once up to its first wait, and stops when
    /// the component is disabled or destroyed. Refused (returns 0) while the component is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Hooks called by the engine.
    virtual void OnInject(Injector&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Physics contacts, delivered after the physics step, never inside it.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// True to also hear the contacts of every collider below this object (a ragdoll's root hearing its
    /// limbs); the object of a collider and the object of its Rigidbody always hear them.
    virtual bool HearsContactsBelow() const { return false; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    enum CallbackBits : std::uint8_t
    {
        UpdateBit = 1,
        LateUpdateBit = 2,
        FixedUpdateBit = 4
    };

    GameObject* gameObject_ = nullptr;
    TypeId concreteType_ = nullptr; // the type it was added as (GameObject::As)
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false; // OnEnable ran without a matching OnDisable yet
    bool started_ = false;
    bool destroying_ = false;
    bool injected_ = false;
    std::uint8_t callbacks_ = 0;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
    int fixedSlot_ = -1;
    std::uint32_t firstRoutine_ = UINT32_MAX; // head of the chain of routines it owns, in its scheduler
};

} // namespace Veltmoor::Platform
