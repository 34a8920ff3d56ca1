#pragma once
// Named sorting layers of the world, back to front. Any int works as a layer; the names keep content
// readable and leave room between them for layers of its own.
#include <optional>
#include <string_view>

namespace Veltmoor::Platform
{

struct SortingLayer
{
    static constexpr int Background = -200;
    static constexpr int Ground = -100;
    static constexpr int Default = 0;
    static constexpr int Actors = 100;
    static constexpr int Effects = 200;
    static constexpr int WorldUi = 300;

    /// The layer called `name` (case-sensitive, e.g. "Actors"), or nothing for an unknown name.
    static std::optional<int> FromName(std::string_view name);
};

} // namespace Veltmoor::Platform
