#pragma once
// Handlers of the event bus: a target object with one of its member functions, compared by both.
// Records are immutable, so every handler of a publication reads the same values.
#include "platform/core/Delegate.h"

#include <type_traits>

namespace Veltmoor
{

template <typename T> using EventHandler = Platform::Delegate<void(const T&)>;

namespace Detail
{
template <typename M> struct HandlerTraits;
template <typename C, typename A> struct HandlerTraits<void (C::*)(const A&)>
{
    using Record = A;
};
template <typename C, typename A> struct HandlerTraits<void (C::*)(const A&) noexcept>
{
    using Record = A;
};
template <typename C, typename A> struct HandlerTraits<void (C::*)(const A&) const>
{
    using Record = A;
};
} // namespace Detail

/// The record type a member function `void C::Handle(const Record&)` takes.
template <auto Method> using HandlerRecord = typename Detail::HandlerTraits<decltype(Method)>::Record;

} // namespace Veltmoor
