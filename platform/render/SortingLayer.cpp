/*
 * Looks up a standard layer's number by name in a small fixed table.
 */
#include "platform/render/SortingLayer.h"

#include <array>
#include <utility>

namespace Veltmoor::Platform
{

std::optional<int> SortingLayer::FromName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, int>, 6> names{{{"Background", Background},
                                                                            {"Ground", Ground},
                                                                            {"Default", Default},
                                                                            {"Actors", Actors},
                                                                            {"Effects", Effects},
                                                                            {"WorldUi", WorldUi}}};
    // A linear scan with exact, case-sensitive matching: "actors" finds nothing.
    for (const auto& [n, layer] : names)
        if (n == name) return layer;
    // An empty result keeps an unknown name distinct from "Default", whose number is 0.
    return std::nullopt;
}

} // namespace Veltmoor::Platform
