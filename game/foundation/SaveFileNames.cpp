#include "game/foundation/SaveFileNames.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SaveLoadSettings.h"

#include <set>
#include <string>

namespace Veltmoor
{

void SaveFileNames::Check()
{
    std::set<std::string_view> seen;
    for (std::string_view name : All)
    {
        const std::string problem = SaveLoadSettings(std::string(name)).Problem();
        if (!problem.empty())
            throw ConfigurationError("save file name '" + std::string(name) + "': " + problem);
        if (!seen.insert(name).second)
            throw ConfigurationError("save file name '" + std::string(name) + "' is used twice");
    }
}

} // namespace Veltmoor
