#include "game/foundation/SaveFileNames.h"

#include "game/foundation/SettingsFolder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace Veltmoor
{

void SaveFileNames::Check(const SettingsFolder& folder)
{
    std::vector<std::filesystem::path> assets;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), error))
        if (entry.path().extension() == ".json") assets.push_back(entry.path());
    // Sorted, so the asset named in an error does not depend on the order of the directory.
    std::sort(assets.begin(), assets.end());

    std::map<std::string, std::string> owners; // file in the data folder -> the asset field naming it
    for (const auto& asset : assets)
    {
        const SettingsReader reader = SettingsReader::FromFile(asset);
        for (const auto& [at, settings] : reader.SaveFiles())
        {
            const std::string where = asset.filename().string() + " (" + settings.FileName() + ")";
            const auto [owner, added] = owners.emplace(settings.PlainName(), where);
            if (!added)
                at.Fail("fileName", "names the save file '" + settings.PlainName() + "' that " +
                                        owner->second + " names too: each record needs a file of its own");
        }
    }
}

} // namespace Veltmoor
