#pragma once
// A per-type identity without RTTI: the address of a variable template instance is unique per type.
#include <type_traits>

namespace Veltmoor::Platform
{

using TypeId = const void*;

namespace Detail
{
template <typename T> inline constexpr char typeIdTag = 0;
}

template <typename T> constexpr TypeId TypeIdOf() { return &Detail::typeIdTag<std::remove_cvref_t<T>>; }

} // namespace Veltmoor::Platform
