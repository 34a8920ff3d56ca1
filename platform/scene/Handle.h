#pragma once
// A reference to a scene object or component that may outlive it: Get() answers nullptr once it is gone.
// Hold one wherever the target's life is not known to be longer than yours (pools, targets, hit lists).
#include "platform/scene/Object.h"

#include <type_traits>

namespace Veltmoor::Platform
{

template <typename T> class Handle
{
public:
    Handle() = default;
    Handle(T* target)
    {
        if (target && static_cast<const Object*>(target)->Exists())
        {
            target_ = target;
            registry_ = target->Registry();
            id_ = target->Id();
        }
    }
    Handle(T& target) : Handle(&target) {}

    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// The target, or nullptr when it has been destroyed or the handle is empty.
    T* Get() const { return registry_ && registry_->IsAlive(id_) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsGone() const { return Get() == nullptr; }
    void Reset() { *this = Handle{}; }

    /// Same target (both gone compares by identity of what they pointed to).
    bool operator==(const Handle& o) const { return registry_ == o.registry_ && id_ == o.id_; }

private:
    T* target_ = nullptr;
    ObjectRegistry* registry_ = nullptr;
    ObjectId id_;
};

} // namespace Veltmoor::Platform
