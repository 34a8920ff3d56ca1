#pragma once
// Settings asset of the boosters: the save file of their counts and the first level that spends them.
#include "game/foundation/SaveLoadSettings.h"

namespace Veltmoor
{

class SettingsReader;

class BoostersSettings
{
public:
    static constexpr const char* AssetName = "BoostersSettings";

    BoostersSettings() = default;
    BoostersSettings(::Veltmoor::SaveLoadSettings saveLoadSettings, int minLevelForBoosters)
        : saveLoadSettings(std::move(saveLoadSettings)), minLevelForBoosters(minLevelForBoosters)
    {
    }

    /// Reads the asset; throws ConfigurationError naming the field that is missing or mistyped.
    static BoostersSettings Read(const SettingsReader& reader);

    const ::Veltmoor::SaveLoadSettings& SaveLoadSettings() const { return saveLoadSettings; }
    /// The first level on which owned boosters fire at its start.
    int MinLevelForBoosters() const { return minLevelForBoosters; }

private:
    ::Veltmoor::SaveLoadSettings saveLoadSettings;
    int minLevelForBoosters = 0;
};

} // namespace Veltmoor
