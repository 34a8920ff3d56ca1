#pragma once
// Where the settings assets are: data/settings/, one "<AssetName>.json" per asset type.
#include "game/foundation/SettingsReader.h"

#include <filesystem>
#include <string>

namespace Veltmoor
{

class SettingsFolder
{
public:
    explicit SettingsFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

    const std::filesystem::path& Path() const { return folder; }
    std::filesystem::path FileOf(const std::string& assetName) const
    {
        return folder / (assetName + ".json");
    }

    /// Reads T from its file (T::AssetName, T::Read); throws ConfigurationError naming file and field.
    template <typename T> T Load() const { return T::Read(SettingsReader::FromFile(FileOf(T::AssetName))); }

private:
    std::filesystem::path folder;
};

} // namespace Veltmoor
