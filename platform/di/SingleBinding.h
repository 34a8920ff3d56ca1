#pragma once
// Builder returned by Container::Bind<T>(): says under which types the single instance of T is reachable
// and whether it is created at start (the default) or on first use.
#include "platform/di/BindingRecord.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"

#include <type_traits>

namespace Veltmoor::Platform
{

template <typename T> class SingleBinding
{
public:
    explicit SingleBinding(Detail::BindingRecord& record) : record_(&record) {}

    /// Reachable only as the listed interfaces, never as T itself; with none listed, only its callbacks
    /// reach it. Replaces the types of an earlier To... call.
    template <typename... I> SingleBinding& ToInterfaces()
    {
        record_->contracts.clear();
        (AddInterface<I>(), ...);
        return *this;
    }

    /// Reachable as T and as the listed interfaces, all the same object.
    template <typename... I> SingleBinding& ToSelfAndInterfaces()
    {
        record_->contracts.assign(1, {TypeIdOf<T>(), &Detail::SameObject});
        (AddInterface<I>(), ...);
        return *this;
    }

    /// Created the first time something is resolved with it (a constructor, a Construct, code), not at start.
    SingleBinding& Lazy()
    {
        record_->lazy = true;
        return *this;
    }

private:
    template <typename I> void AddInterface()
    {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>,
                      "ToInterfaces lists base classes of T");
        static_assert(
            !std::is_same_v<I, IInitializable> && !std::is_same_v<I, ITickable> &&
                !std::is_same_v<I, IDisposable>,
            "the callback interfaces need no binding: every single that implements one gets its calls");
        record_->contracts.push_back({TypeIdOf<I>(), &Detail::CastAs<T, I>});
    }

    Detail::BindingRecord* record_;
};

} // namespace Veltmoor::Platform
