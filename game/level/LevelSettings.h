#pragma once
// Settings asset of the level: the save file and the two achievements counted at the start and at the
// completion of a level.
#include "game/foundation/SaveLoadSettings.h"

#include <string>

namespace Veltmoor
{

namespace Achievements
{
class Achievement;
}

class SettingsReader;

class LevelSettings
{
public:
    static constexpr const char* AssetName = "LevelSettings";

    LevelSettings() = default;
    explicit LevelSettings(::Veltmoor::SaveLoadSettings saveLoadSettings)
        : saveLoadSettings(std::move(saveLoadSettings))
    {
    }

    /// Reads the asset; throws ConfigurationError naming the field that is missing or mistyped.
    static LevelSettings Read(const SettingsReader& reader);

    /// The achievement assets, or nullptr until the achievements are bound (SetAchievements). They are
    /// named in the asset by StartLevelAchievementName and CompleteLevelAchievementName.
    const Achievements::Achievement* StartLevelAchievement() const { return startLevelAchievement; }
    const Achievements::Achievement* CompleteLevelAchievement() const { return completeLevelAchievement; }
    const std::string& StartLevelAchievementName() const { return startLevelAchievementName; }
    const std::string& CompleteLevelAchievementName() const { return completeLevelAchievementName; }
    const ::Veltmoor::SaveLoadSettings& SaveLoadSettings() const { return saveLoadSettings; }

    /// Binds the named achievement assets; they must outlive these settings.
    void SetAchievements(const Achievements::Achievement* start, const Achievements::Achievement* complete)
    {
        startLevelAchievement = start;
        completeLevelAchievement = complete;
    }

private:
    const Achievements::Achievement* startLevelAchievement = nullptr;
    const Achievements::Achievement* completeLevelAchievement = nullptr;
    std::string startLevelAchievementName;
    std::string completeLevelAchievementName;
    ::Veltmoor::SaveLoadSettings saveLoadSettings;
};

} // namespace Veltmoor
