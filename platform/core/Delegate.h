#pragma once
// A callable made of a target object and one of its member functions (or a free function).
// Two delegates are equal when both the target and the function match; calling one allocates nothing.
#include <cassert>
#include <type_traits>

namespace Veltmoor::Platform
{

template <typename Signature> class Delegate;

template <typename R, typename... Args> class Delegate<R(Args...)>
{
public:
    using Trampoline = R (*)(void*, Args...);

    constexpr Delegate() = default;

    /// Binds `target->*Method`. The delegate does not own the target; it must outlive every call.
    template <auto Method, typename T> static Delegate Bind(T* target)
    {
        static_assert(std::is_member_function_pointer_v<decltype(Method)>, "Bind<&Class::Method>(object)");
        return Delegate(const_cast<void*>(static_cast<const void*>(target)), &CallMember<Method, T>);
    }

    /// Binds a free (or static member) function.
    template <auto Function> static Delegate Bind() { return Delegate(nullptr, &CallFree<Function>); }

    /// Binds a callable object kept alive elsewhere (a lambda stored by the caller, a functor member).
    template <typename F> static Delegate BindFunctor(F* functor)
    {
        return Delegate(static_cast<void*>(functor), &CallFunctor<F>);
    }

    R operator()(Args... args) const
    {
        assert(trampoline_ != nullptr && "calling an empty delegate");
        return trampoline_(target_, static_cast<Args&&>(args)...);
    }

    explicit operator bool() const { return trampoline_ != nullptr; }
    const void* Target() const { return target_; }
    bool operator==(const Delegate& o) const { return target_ == o.target_ && trampoline_ == o.trampoline_; }

private:
    constexpr Delegate(void* target, Trampoline trampoline) : target_(target), trampoline_(trampoline) {}

    template <auto Method, typename T> static R CallMember(void* target, Args... args)
    {
        return (static_cast<T*>(target)->*Method)(static_cast<Args&&>(args)...);
    }
    template <auto Function> static R CallFree(void*, Args... args)
    {
        return Function(static_cast<Args&&>(args)...);
    }
    template <typename F> static R CallFunctor(void* target, Args... args)
    {
        return (*static_cast<F*>(target))(static_cast<Args&&>(args)...);
    }

    void* target_ = nullptr;
    Trampoline trampoline_ = nullptr;
};

} // namespace Veltmoor::Platform
