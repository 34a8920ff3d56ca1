#pragma once
// Handlers: a target object with one of its member functions, compared by both. EventHandler<> takes no
// data, EventHandler<T> one argument and so on up to five; the event bus uses only the one-argument form.
// Arguments are passed by const reference: records are immutable, so every handler reads the same values.
#include "platform/core/Delegate.h"

#include <type_traits>

namespace Veltmoor
{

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

/// A plain alias, so that a bus call can deduce the record type from the handler it is given.
template <typename... T> using EventHandler = Platform::Delegate<void(const T&...)>;

/// The record type a member function `void C::Handle(const Record&)` takes.
template <auto Method> using HandlerRecord = typename Detail::HandlerTraits<decltype(Method)>::Record;

} // namespace Veltmoor
