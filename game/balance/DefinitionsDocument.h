#pragma once
// The JSON file of settings assets that an import writes prices into (skins, packs): every object in it
// that has the members a refresh looks for is a definition, wherever it sits in the document.
#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

namespace Veltmoor
{

class DefinitionsDocument
{
public:
    /// Calls `visit` on every object of `json` (depth first, document order) that has all of `members`;
    /// stops early when `visit` returns true.
    static bool FindFirst(nlohmann::ordered_json& json, std::initializer_list<std::string_view> members,
                          const std::function<bool(nlohmann::ordered_json&)>& visit);
};

} // namespace Veltmoor
