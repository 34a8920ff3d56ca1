#pragma once
// Settings asset of the tutorial: the gold a new player is given for the first upgrade, and the
// preference key the stage is kept under.
#include <string>

namespace Veltmoor
{

class SettingsReader;

class TutorialSettings
{
public:
    static constexpr const char* AssetName = "TutorialSettings";

    TutorialSettings() = default;
    TutorialSettings(int defaultGoldCount, std::string preferenceKey)
        : defaultGoldCount(defaultGoldCount), preferenceKey(std::move(preferenceKey))
    {
    }

    /// Throws ConfigurationError for negative gold or an empty key.
    static TutorialSettings Read(const SettingsReader& reader);

    int DefaultGoldCount() const { return defaultGoldCount; }
    const std::string& PreferenceKey() const { return preferenceKey; }

private:
    int defaultGoldCount = 0;
    std::string preferenceKey = "TutorialStage";
};

} // namespace Veltmoor
