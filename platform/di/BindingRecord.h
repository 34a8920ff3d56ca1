#pragma once
// What one Bind, BindInstance or BindFactory call leaves in the container: the object (or how to make it),
// the types it can be resolved as, and who may receive it. Internal to the container and its binding
// builders.
#include "platform/core/TypeId.h"

#include <tuple>
#include <utility>
#include <vector>

namespace Veltmoor::Platform
{

class Container;

namespace Detail
{

/// A container-owned object of any class, destroyed through the base.
struct OwnedObject
{
    virtual ~OwnedObject() = default;
};

template <typename T> struct OwnedObjectOf final : OwnedObject
{
    template <typename... A> explicit OwnedObjectOf(A&&... args) : value(std::forward<A>(args)...) {}
    T value;
};

/// The constructor parameters a class declares with `using Dependencies = std::tuple<A&, B&>;`; none
/// otherwise.
template <typename T> struct DependenciesOf
{
    using type = std::tuple<>;
};
template <typename T>
requires requires
{
    typename T::Dependencies;
}
struct DependenciesOf<T>
{
    using type = typename T::Dependencies;
};

/// Converts the bound object (as its own class) into the contract's class; they differ in address under
/// multiple inheritance, so every contract carries its own conversion.
using Cast = void* (*)(void*);
inline void* SameObject(void* object)
{
    return object;
}
template <typename From, typename To> void* CastAs(void* object)
{
    return static_cast<To*>(static_cast<From*>(object));
}

struct Contract
{
    TypeId type;
    Cast cast;
};

struct BindingRecord
{
    enum class State
    {
        Waiting,
        Creating,
        Created
    };

    TypeId type = nullptr; // the bound class itself
    std::vector<Contract> contracts;
    TypeId onlyFor = nullptr; // the one requesting class that may receive it; nullptr for anyone
    bool single = false;
    bool lazy = false;
    State state = State::Waiting;
    void* object = nullptr; // as the bound class
    void (*create)(Container&, BindingRecord&) = nullptr;
};

} // namespace Detail
} // namespace Veltmoor::Platform
