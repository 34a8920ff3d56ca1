#pragma once
// What a component sees of the dependency-injection container: it asks for its dependencies by type.
// A component declares `void Construct(A&, B&, ...)` and forwards to it from OnInject:
//     void OnInject(Injector& injector) override { injector.Call(this, &Self::Construct); }
#include "platform/core/TypeId.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace Veltmoor::Platform
{

class Injector
{
public:
    virtual ~Injector() = default;

    /// The object bound for `type` as seen by a requester of class `requester` (bindings may be
    /// restricted to one class); nullptr when nothing is bound. May create a lazily bound object.
    virtual void* TryResolve(TypeId type, TypeId requester) = 0;
    /// A readable name for a type id, for error messages.
    virtual std::string NameOf(TypeId type) const = 0;

    /// Resolves `T` for `Requester`; throws std::runtime_error naming both when nothing is bound.
    template <typename T, typename Requester = void> T& Resolve()
    {
        using Plain = std::remove_cvref_t<T>;
        void* found = TryResolve(TypeIdOf<Plain>(), TypeIdOf<Requester>());
        if (!found)
            throw std::runtime_error("nothing bound for " + NameOf(TypeIdOf<Plain>()) + " (asked by " +
                                     NameOf(TypeIdOf<Requester>()) + ")");
        return *static_cast<Plain*>(found);
    }

    /// Calls `(target->*method)(deps...)` with each parameter resolved for class `C`.
    template <typename C, typename... A> void Call(C* target, void (C::*method)(A...))
    {
        static_assert((std::is_reference_v<A> && ...), "Construct takes its dependencies by reference");
        (target->*method)(Resolve<A, C>()...);
    }
};

} // namespace Veltmoor::Platform
