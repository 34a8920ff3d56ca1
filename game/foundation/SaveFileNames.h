#pragma once
// The start-up check of the save file names, as the settings assets give them: each must be usable (see
// SaveLoadSettings::Problem) and no two records may share a file, or each save would overwrite the other.
namespace Veltmoor
{

class SettingsFolder;

class SaveFileNames
{
public:
    /// Reads every asset in `folder` and checks each save file description in it, wherever it sits.
    /// Throws ConfigurationError naming the asset and the field of the first bad or shared name.
    static void Check(const SettingsFolder& folder);
};

} // namespace Veltmoor
