#pragma once
// A per-type identity without RTTI: the address of a variable template instance is unique per type,
// and it carries the type's readable name (for error messages) taken from the compiler.
#include <string>
#include <string_view>
#include <type_traits>

namespace Veltmoor::Platform
{

struct TypeInfo
{
    std::string_view name;
};

using TypeId = const TypeInfo*;

namespace Detail
{
template <typename T> constexpr std::string_view PrettyName()
{
    // "... [with T = Veltmoor::Level; ...]" (gcc) or "... [T = Veltmoor::Level]" (clang).
    std::string_view s = __PRETTY_FUNCTION__;
    const auto start = s.find("T = ") + 4;
    const auto end = s.find_first_of(";]", start);
    return s.substr(start, end - start);
}
template <typename T> inline constexpr TypeInfo typeInfo{PrettyName<T>()};
} // namespace Detail

template <typename T> constexpr TypeId TypeIdOf()
{
    return &Detail::typeInfo<std::remove_cvref_t<T>>;
}

/// The type's name without the game's and anonymous namespaces ("Level", "std::vector<GameObject*>").
inline std::string TypeName(TypeId id)
{
    if (!id) return "nothing";
    std::string name(id->name);
    for (std::string_view noise :
         {"Veltmoor::Platform::", "Veltmoor::", "{anonymous}::", "(anonymous namespace)::"})
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise, at))
            name.erase(at, noise.size());
    return name;
}

} // namespace Veltmoor::Platform
