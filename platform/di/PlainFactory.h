#pragma once
// Makes plain objects (no scene object behind them) of class T from the arguments of Create plus the
// services T declares, as a single declares them: `using Dependencies = std::tuple<A&, B&>;`. T's
// constructor takes the dependencies first, then the arguments:
//     class ZombieStack { public: using Dependencies = std::tuple<ZombieCreator&>;
//                         ZombieStack(ZombieCreator&, const StackRow&, Vector2 at); };
// Bound with Container::BindPlainFactory<ZombieStack, const StackRow&, Vector2>(); services and
// components are injected with `PlainFactory<ZombieStack, const StackRow&, Vector2>&`.
#include "platform/di/BindingRecord.h"

#include <memory>

namespace Veltmoor::Platform
{

template <typename T, typename... Args> class PlainFactory
{
public:
    using Make = std::unique_ptr<T> (*)(Container&, Detail::BindingRecord&, Args&&...);

    PlainFactory(Container& container, Make make) : container_(&container), make_(make)
    {
        product_.type = TypeIdOf<T>();
    }
    PlainFactory(const PlainFactory&) = delete;
    PlainFactory& operator=(const PlainFactory&) = delete;

    /// A new T that the caller owns; the container drives none of its callbacks. Its dependencies are
    /// resolved for T (so OnlyFor<T> bindings reach it), creating lazy singles as needed. Throws
    /// std::runtime_error for a missing dependency, a cycle (a single whose creation needs a T that needs
    /// that single), or a call after the container's Dispose. The container must still exist.
    std::unique_ptr<T> Create(Args... args)
    {
        return make_(*container_, product_, static_cast<Args&&>(args)...);
    }

private:
    Container* container_;
    Make make_;
    // Stands for T in the container's creation chain while one is being made, so cycles through it show.
    Detail::BindingRecord product_;
};

} // namespace Veltmoor::Platform
