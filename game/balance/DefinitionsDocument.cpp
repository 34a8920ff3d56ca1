/*
 * Walks a JSON tree recursively and hands each matching object to a callback, until the callback
 * returns true or the tree ends.
 */
#include "game/balance/DefinitionsDocument.h"

namespace Veltmoor
{

bool DefinitionsDocument::FindFirst(nlohmann::ordered_json& json,
                                    std::initializer_list<std::string_view> members,
                                    const std::function<bool(nlohmann::ordered_json&)>& visit)
{
    if (json.is_object())
    {
        bool all = true;
        for (std::string_view m : members)
            all = all && json.contains(m);
        // The object is visited before its children, and a match that returns false is still
        // searched inside. `visit` may thus change its own object, but must not restructure the
        // parents being iterated.
        if (all && visit(json)) return true;
        for (auto& [key, value] : json.items())
            if (FindFirst(value, members, visit)) return true;
    }
    else if (json.is_array())
    {
        for (auto& value : json)
            if (FindFirst(value, members, visit)) return true;
    }
    return false;
}

} // namespace Veltmoor
